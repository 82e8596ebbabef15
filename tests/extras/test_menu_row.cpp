/*
 * Checks the preset menu row widget: a left click on the row or its title emits clicked with the
 * row text, the delete button emits delItem with the same text, and right clicks emit nothing. It
 * also checks the row's layout, that the row paints its hover colour only between Enter and Leave
 * events, and that IconHelper puts a symbol and a point size on a label or a button. Render paints
 * over a known colour first, so any pixel the row did not draw keeps it.
 */
#include "extras/CPFMenuItem.h"
#include "extras/IconHelper.h"

#include "support/TestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {
// A pixel still this colour after Render was not drawn by the row.
const QColor Untouched(0, 255, 0);
const QColor HoverColour("#4fa5ff");
const QString RowText = QStringLiteral("用户预设 3");

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Untouched);
    // DrawChildren without DrawWindowBackground leaves the widget's background unfilled, so only
    // its own painting covers the fill.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
}

class TestMenuRow : public QObject {
    Q_OBJECT

private slots:
    void clicksSignalTheRowText_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("deleted");

        QTest::newRow("left click on the row") << QStringLiteral("row") << Qt::LeftButton << 1 << 0;
        QTest::newRow("left click on the text") << QStringLiteral("CFP_MenuTitle") << Qt::LeftButton << 1 << 0;
        QTest::newRow("right click on the row") << QStringLiteral("row") << Qt::RightButton << 0 << 0;
        QTest::newRow("the delete button") << QStringLiteral("CFP_MenuDelBtn") << Qt::LeftButton << 0 << 1;
        QTest::newRow("right click on the delete button") << QStringLiteral("CFP_MenuDelBtn") << Qt::RightButton << 0
                                                          << 0;
    }

    void clicksSignalTheRowText()
    {
        QFETCH(QString, target);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, clicked);
        QFETCH(int, deleted);
        CPFMenuItem row(nullptr, RowText);
        row.resize(200, 30);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QSignalSpy clicks(&row, &CPFMenuItem::clicked);
        QSignalSpy deletes(&row, &CPFMenuItem::delItem);

        // "row" targets the row itself; other targets are children found by object name.
        QWidget* widget = target == QLatin1String("row") ? &row : row.findChild<QWidget*>(target);
        QVERIFY(widget);
        // The row itself is pressed right of the delete button, which lies over the text's left end.
        const QPoint at = widget == &row ? QPoint(150, 15) : widget->rect().center();
        QTest::mouseClick(widget, button, {}, at);

        QCOMPARE(clicks.count(), clicked);
        QCOMPARE(deletes.count(), deleted);
        // Every emission, of either signal, must carry the row text; with no emissions the loops
        // check nothing.
        for (const QSignalSpy* spy : {&clicks, &deletes}) {
            for (const QList<QVariant>& arguments : *spy)
                QCOMPARE(arguments.first().toString(), RowText);
        }
    }

    void rowLayout()
    {
        CPFMenuItem row(nullptr, RowText);
        row.resize(200, 40);
        auto* title = row.findChild<QLabel*>(QStringLiteral("CFP_MenuTitle"));
        auto* button = row.findChild<QPushButton*>(QStringLiteral("CFP_MenuDelBtn"));
        QVERIFY(title && button);
        QCOMPARE(title->text(), RowText);
        QVERIFY(title->wordWrap());
        // The delete button sits at the row's left edge, 20 by 20 at y 5.
        QCOMPARE(button->geometry(), QRect(0, 5, 20, 20));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(row.minimumHeight(), 30);
    }

    void litWhileThePointerIsOver()
    {
        CPFMenuItem row(nullptr, RowText);
        row.resize(200, 30);
        // Hiding both children leaves only the row's own painting at the sampled point.
        row.findChild<QLabel*>()->hide();
        row.findChild<QPushButton*>()->hide();
        const QPoint inside(150, 15);
        QCOMPARE(Render(row).pixelColor(inside), Untouched);

        QEvent enter(QEvent::Enter);
        // sendEvent delivers synchronously, so the next render already sees the hover state.
        QApplication::sendEvent(&row, &enter);
        QCOMPARE(Render(row).pixelColor(inside), HoverColour);

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&row, &leave);
        QCOMPARE(Render(row).pixelColor(inside), Untouched);
    }

    void iconHelperSetsTheSymbolAndSize()
    {
        auto* helper = new IconHelper;
        // Made without a parent argument, the helper is expected to belong to the application,
        // which deletes it at exit.
        QCOMPARE(helper->parent(), QCoreApplication::instance());
        const QChar symbol(0xf00d);
        QLabel label;
        helper->setIcon(&label, symbol, 14);
        QCOMPARE(label.text(), QString(symbol));
        QCOMPARE(label.font().pointSize(), 14);
        // The icon font is not among the resources, so the default family stays.
        QCOMPARE(label.font().family(), QFont().family());

        QPushButton button;
        helper->setIcon(&button, symbol, 9);
        QCOMPARE(button.text(), QString(symbol));
        QCOMPARE(button.font().pointSize(), 9);
    }
};

TAVRIK_TEST_MAIN(TestMenuRow)
#include "test_menu_row.moc"
