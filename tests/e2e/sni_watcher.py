# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""A python-dbusmock template: a StatusNotifierWatcher with a host registered and no items, as a
notification area that speaks StatusNotifierItem offers itself. RegisterStatusNotifierItem calls are
only logged. Everything is in place before the mock answers its first call."""

import dbus

BUS_NAME = "org.kde.StatusNotifierWatcher"
MAIN_OBJ = "/StatusNotifierWatcher"
MAIN_IFACE = "org.kde.StatusNotifierWatcher"
SYSTEM_BUS = False


def load(mock, parameters):
    mock.AddProperties(MAIN_IFACE, {
        "IsStatusNotifierHostRegistered": dbus.Boolean(True),
        "RegisteredStatusNotifierItems": dbus.Array([], signature="s"),
        "ProtocolVersion": dbus.Int32(0),
    })
    mock.AddMethods(MAIN_IFACE, [
        ("RegisterStatusNotifierItem", "s", "", ""),
        ("RegisterStatusNotifierHost", "s", "", ""),
    ])
