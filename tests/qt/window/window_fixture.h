// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The real main window, built for a program on the simulated platform, as QtPlatform wires it.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string_view>

#include "app/app.h"
#include "platform/sim_platform.h"
#include "qt/window/main_window.h"
#include "qt/common/qtext.h"
#include "ui/layout.h"

namespace vintaro {

inline QRect toQRect(ui::Rect r) { return QRect(r.x, r.y, r.w, r.h); }

// A started program whose form the real window mirrors, as QtPlatform wires it.
struct Window : ::testing::Test {
    Window() {
        app.mirror = [this](const Control& c, Prop p) { window.apply(c, p); };
        app.start();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    SimPlatform sim{toLocalMs({2024, 5, 1, 12, 0, 0}) + 500};
    App app{sim};
    MainWindowWidget window{app.form(), {.clicked = [this](ControlName n) { app.dispatch(n, Event::Click); },
                                       .typed = [this](ControlName n, std::string t) { app.typed(n, std::move(t)); },
                                       .shown = {},
                                       .windowStateChanged = {}}};

    QWidget* adjuster(ControlName field) const {
        return window.adjuster(field);
    }
    QLineEdit* field(ControlName name) const { return qobject_cast<QLineEdit*>(window.widget(name)); }
};

}  // namespace vintaro
