#pragma once
// MainWindow as Qt widgets, built from the layout table and kept in step with the form model.

#include <QHash>
#include <QWidget>

#include "app/form.h"
#include "platform/qt/qtext.h"

namespace vintaro {

class App;

class MainWindowWidget : public QWidget {
    Q_OBJECT
public:
    explicit MainWindowWidget(App& app);

    // Shows a property change of the form.
    void apply(const Control& control, Prop prop);

    QWidget* widget(ControlName name) const { return widgets_.value(qs(name)); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void build();
    void showCentred();

    static constexpr int kTitleStripHeight = 21;  // the strip picture's height: pressing there drags

    App& app_;
    QHash<QString, QWidget*> widgets_;
    QPoint dragOffset_;  // mouse position minus window position while dragging without the window manager
    bool dragging_ = false;
};

}  // namespace vintaro
