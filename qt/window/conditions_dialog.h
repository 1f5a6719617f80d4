// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The dialog that starts a run when the machine is quiet (空闲时执行…): the user away, the media
// stopped, the CPU or the network quiet, each ticked or not, with its period and threshold written as on
// the command line.

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

#include "platform/platform.h"

class QCheckBox;
class QLineEdit;

namespace vintaro {

class ConditionsDialog : public QDialog {
    Q_OBJECT
public:
    // `values`: what each kind's field starts with, in the order of kConditionKinds; `trouble`: why
    // the last choice started nothing.
    ConditionsDialog(const std::array<QString, 4>& values, const QString& trouble, QWidget* parent);
    // The conditions ticked, as "kind=value" ("cpu=10%:5m"), when the dialog is accepted.
    std::function<void(const QStringList&)> chosen;

private:
    std::array<QCheckBox*, 4> boxes_{};
    std::array<QLineEdit*, 4> fields_{};
};

}  // namespace vintaro
