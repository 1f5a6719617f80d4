// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "qt/window/conditions_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt/common/translation.h"

namespace vintaro {

// Every widget is parented to the dialog, which deletes them, so the member arrays hold plain
// pointers.
ConditionsDialog::ConditionsDialog(const std::array<QString, 4>& values, const QString& trouble, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("conditionsDialog"));
    setWindowTitle(translated(QT_TRANSLATE_NOOP("vintaro", "空闲时执行")));
    auto* grid = new QGridLayout(this);
    // Counts the grid rows as they fill: with a trouble text the heading is row 1, the conditions
    // 2 to 5 and the buttons 6; without one, each moves up by one.
    int row = 0;
    if (!trouble.isEmpty()) {
        auto* why = new QLabel(trouble, this);
        why->setWordWrap(true);
        grid->addWidget(why, row++, 0, 1, 3);
    }
    grid->addWidget(new QLabel(translated(QT_TRANSLATE_NOOP("vintaro", "全部满足后警告一分钟，然后执行：")), this), row++, 0, 1, 3);
    // Captions and examples are matched by index with kConditionKinds, as `values` is, so a change
    // to that order must be made in all of them.
    const char* captions[] = {QT_TRANSLATE_NOOP("vintaro", "无人操作达"), QT_TRANSLATE_NOOP("vintaro", "媒体停止播放达"),
                              QT_TRANSLATE_NOOP("vintaro", "CPU 低于（%:时长）"),
                              QT_TRANSLATE_NOOP("vintaro", "网络低于（字节/秒:时长）")};
    const char* examples[] = {"10m", "30s", "10%:5m", "50K:5m"};
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const QString key = QLatin1String(conditionKey(kConditionKinds[i]));
        // Boxes start unticked, even where `values` fills the field beside them.
        boxes_[i] = new QCheckBox(translated(captions[i]), this);
        boxes_[i]->setObjectName(key + QStringLiteral("Box"));
        fields_[i] = new QLineEdit(values[i], this);
        fields_[i]->setObjectName(key + QStringLiteral("Field"));
        // The example is only a hint: a field left empty still reads as empty text, not as the
        // example.
        fields_[i]->setPlaceholderText(QLatin1String(examples[i]));
        fields_[i]->setMaxLength(32);
        fields_[i]->setAccessibleName(translated(captions[i]));
        grid->addWidget(boxes_[i], row, 0);
        grid->addWidget(fields_[i], row++, 1);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(translated(QT_TRANSLATE_NOOP("vintaro", "开始等待")));
    buttons->button(QDialogButtonBox::Cancel)->setText(translated(QT_TRANSLATE_NOOP("vintaro", "取消")));
    grid->addWidget(buttons, row, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Gathered in kConditionKinds order: a ticked CPU box with " 10%:5m " gives "cpu=10%:5m",
        // and text beside an unticked box is left out. Nothing is checked here, and with no box
        // ticked the list is empty.
        QStringList ticked;
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            if (boxes_[i]->isChecked())
                ticked << QLatin1String(conditionKey(kConditionKinds[i])) + QLatin1Char('=') + fields_[i]->text().trimmed();
        // The dialog is closed before `chosen` runs, so the callback does not run behind an open
        // dialog.
        accept();
        if (chosen) chosen(ticked);
    });
}

}  // namespace vintaro
