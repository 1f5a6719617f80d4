# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""python-dbusmock's logind template with a PowerOff that answers the way a test asks.

Loaded by path (`python3 -m dbusmock --template tests/e2e/logind_answers.py -p JSON`); the parameters:

- "answer": "accept" (the default), "never", or the D-Bus error name to refuse every call with;
- "delay": seconds before an accepting answer is sent (default 0).

The answer goes out from the mock's main loop (an asynchronous method and a GLib timeout), so a
delayed or withheld answer leaves the mock free to take further calls meanwhile. Each call is logged
as "PowerOff ..." when it arrives, as with the plain template, and its answer as "answer PowerOff
accepted" or "answer PowerOff refused" when that is sent.
"""

import dbus
from gi.repository import GLib

from dbusmock.templates import logind
# Everything the plain template serves, its methods written as functions among them.
from dbusmock.templates.logind import *  # noqa: F401,F403  pylint: disable=wildcard-import,unused-wildcard-import
from dbusmock.templates.logind import MAIN_IFACE


def load(mock, parameters):
    ours = mock.methods[MAIN_IFACE]["PowerOff"]
    logind.load(mock, parameters)  # adds the template's own PowerOff, which answers at once
    mock.methods[MAIN_IFACE]["PowerOff"] = ours
    mock.power_off_answer = str(parameters.get("answer", "accept"))
    mock.power_off_delay = float(parameters.get("delay", 0))
    mock.unanswered_power_offs = []  # the callbacks of the calls never answered, held for the mock's life


@dbus.service.method(MAIN_IFACE, in_signature="b", out_signature="", async_callbacks=("accept", "refuse"))
def PowerOff(self, _interactive, accept, refuse):
    if self.power_off_answer == "never":
        self.unanswered_power_offs.append((accept, refuse))
    elif self.power_off_answer == "accept":
        def answer():
            accept()
            self.log("answer PowerOff accepted")
            return GLib.SOURCE_REMOVE
        GLib.timeout_add(int(self.power_off_delay * 1000), answer)
    else:
        refuse(dbus.exceptions.DBusException("Refused by the test's logind", name=self.power_off_answer))
        self.log("answer PowerOff refused")
