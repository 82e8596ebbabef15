#pragma once
// One output channel's column of the mixer: a cell per input.

#include <QList>
#include <QWidget>
#include <memory>

namespace Ui {
class MixRouteWidget;
}

class MixControl;

class MixRouteWidget : public QWidget {
    Q_OBJECT
public:
    explicit MixRouteWidget(QWidget* parent = nullptr);
    ~MixRouteWidget() override;

    void SetChannel(int ch);
    void Reload();
    // Shows the mode's rows and enables those the current input source feeds.
    void ApplyMode();
    // Nothing to do; the dialog calls it while collecting its entry boxes.
    void Refresh();
    const QList<MixControl*>& CellList() const { return Cells; }

private:
    void InitControls();

    std::unique_ptr<Ui::MixRouteWidget> ui_;
    QList<MixControl*> Cells;
    int RouteChannel = -1;
};
