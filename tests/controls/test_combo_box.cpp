// The skinned combo box: a click opens the list only when there is a choice,
// the text field is read-only, pictures fix its size, and the list is centred.

#include "support/TestMain.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>

#include "SolidPicture.h"
#include "controls/ComBoxBtn.h"
#include "controls/ComboBoxDelegate.h"
#include "model/ToolSettings.h"

namespace {
// The colours differ so that a render or a single pixel shows which picture was drawn; magenta
// matches neither, so an unpainted corner fails the hover checks.
const QColor NormalPicture("#204080");
const QColor HoverPicture("#208040");
const QColor Background(Qt::magenta);

// The items are labelled "Item 1" to "Item n"; the window owns the box and deletes it with itself
// at the end of each test.
ComBoxBtn* BoxWithItems(QWidget& window, int items)
{
    auto* box = new ComBoxBtn(&window);
    for (int i = 0; i < items; ++i)
        box->addItem(QStringLiteral("Item %1").arg(i + 1));
    return box;
}

// The event is delivered synchronously, so hover enter and leave reach the box without moving the
// real cursor.
void SendEvent(QWidget& widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(&widget, &event);
}
}

class TestComboBox : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    // ScaleFactor is global, so resetting it keeps a scaled row from changing the sizes in later
    // tests.
    void cleanup() { ScaleFactor = 1.0f; }

    // Zero and one item leave nothing to choose, so the list opens only from two items up.
    void clickOpensTheListOnlyWithAChoice_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("opens");
        QTest::newRow("no item") << 0 << false;
        QTest::newRow("one item") << 1 << false;
        QTest::newRow("two items") << 2 << true;
        QTest::newRow("five items") << 5 << true;
    }
    void clickOpensTheListOnlyWithAChoice()
    {
        QFETCH(int, items);
        QFETCH(bool, opens);
        QWidget window;
        ComBoxBtn* box = BoxWithItems(window, items);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The click lands on the text field, as a user's would; hidePopup afterwards keeps an open
        // list from outliving the row.
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        QCOMPARE(box->view()->isVisible(), opens);
        box->hidePopup();
    }

    // A right click opens the list as well, not the text field's menu.
    void rightClickOpensTheList()
    {
        QWidget window;
        ComBoxBtn* box = BoxWithItems(window, 3);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The text field's centre in window coordinates, because the click below is sent to the
        // window handle, not the widget.
        const QPoint at = box->lineEdit()->mapTo(&window, box->lineEdit()->rect().center());

        // Through the window, where the toolkit turns a right press into a menu request.
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, at);

        // Both states are read before any popup is closed, and the popup is closed before the
        // checks, so a failing QVERIFY cannot leave a popup grabbing input for later tests.
        const bool menuOpened = qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
        const bool listOpened = box->view()->isVisible();
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QVERIFY(!menuOpened);
        QVERIFY(listOpened);
    }

    void longListScrolls()
    {
        QWidget window;
        ComBoxBtn* box = BoxWithItems(window, 25);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Twenty-five items are more than the 20 visible rows, so the opened list must show its
        // scroll bar.
        box->popupTop();
        QVERIFY(box->view()->isVisible());
        QVERIFY(box->view()->verticalScrollBar()->isVisible());
        QCOMPARE(box->maxVisibleItems(), 20);
        box->hidePopup();
    }

    void textFieldIsReadOnlyAndCentred()
    {
        QWidget window;
        ComBoxBtn* box = BoxWithItems(window, 3);
        box->setCurrentIndex(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLineEdit* edit = box->lineEdit();
        QCOMPARE(edit->alignment(), Qt::AlignCenter);

        box->setFocus();
        // Typing, Backspace, Return and a double click must leave the text, index and count
        // unchanged and select nothing.
        QTest::keyClicks(edit, QStringLiteral("xyz"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::mouseDClick(edit, Qt::LeftButton);
        box->hidePopup();

        QCOMPARE(edit->text(), QStringLiteral("Item 2"));
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(box->count(), 3);
        QVERIFY(edit->selectedText().isEmpty());
    }

    void picturesFixTheSize_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("pictureSize");   // empty: the picture does not exist
        QTest::addColumn<QSize>("boxSize");
        // At scale 1.0 the box takes exactly the picture's size.
        QTest::newRow("1.0") << 1.0f << QSize(120, 24) << QSize(120, 24);
        // 1.15f is 1.14999998: 137.9999971 and 27.5999994 truncate to 137 and 27.
        QTest::newRow("1.15") << 1.15f << QSize(120, 24) << QSize(137, 27);
        // The normal path names a file that is never written and the hover path is empty, so the
        // box is fixed at 0 by 0.
        QTest::newRow("missing picture") << 1.0f << QSize() << QSize(0, 0);
    }
    void picturesFixTheSize()
    {
        QFETCH(float, scale);
        QFETCH(QSize, pictureSize);
        QFETCH(QSize, boxSize);
        ScaleFactor = scale;
        const QString normal = pictureSize.isEmpty()
                                   ? dir.filePath(QStringLiteral("Missing_Normal"))
                                   : SaveSolidPicture(dir.path(), QStringLiteral("Box_Normal"), pictureSize, NormalPicture);
        const QString hover = pictureSize.isEmpty()
                                  ? QString()
                                  : SaveSolidPicture(dir.path(), QStringLiteral("Box_Focus"), pictureSize, HoverPicture);

        ComBoxBtn box;
        box.setPixmaps(normal, hover);
        // Size, minimum and maximum all match, so the pictures fix the size rather than merely
        // suggesting it.
        QCOMPARE(box.size(), boxSize);
        QCOMPARE(box.minimumSize(), boxSize);
        QCOMPARE(box.maximumSize(), boxSize);
    }

    void withoutPicturesKeepsItsLayoutSize()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        ComBoxBtn* box = BoxWithItems(window, 2);
        layout->addWidget(box);
        window.resize(300, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Without setPixmaps no maximum is set, so the layout stretches the box to the window
        // width less its margins; QTRY waits for the layout to run after show.
        QCOMPARE(box->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QTRY_COMPARE(box->width(), 300 - layout->contentsMargins().left() - layout->contentsMargins().right());
    }

    void hoverShowsTheHoverPicture_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("hovered");
        QTest::newRow("enabled") << true << HoverPicture;
        QTest::newRow("disabled") << false << NormalPicture;
    }
    void hoverShowsTheHoverPicture()
    {
        QFETCH(bool, enabled);
        QFETCH(QColor, hovered);
        ComBoxBtn box;
        box.addItem(QStringLiteral("Item"));
        box.setPixmaps(SaveSolidPicture(dir.path(), QStringLiteral("Box_Normal"), QSize(120, 24), NormalPicture),
                       SaveSolidPicture(dir.path(), QStringLiteral("Box_Focus"), QSize(120, 24), HoverPicture));
        box.setEnabled(enabled);
        // Renders the box over a magenta image; the top-left pixel shows which picture was painted
        // there.
        const auto corner = [&box] {
            QImage image(box.size(), QImage::Format_ARGB32);
            image.fill(Background);
            box.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            return image.pixelColor(0, 0);
        };

        // The hover picture appears on Enter only while enabled; Leave always returns to the
        // normal picture.
        QCOMPARE(corner(), NormalPicture);
        SendEvent(box, QEvent::Enter);
        QCOMPARE(corner(), hovered);
        SendEvent(box, QEvent::Leave);
        QCOMPARE(corner(), NormalPicture);
    }

    void delegateCentresTheItems_data()
    {
        QTest::addColumn<int>("alignment");
        // Both rows ask for a corner; the delegate must ignore the request and centre the text
        // anyway.
        QTest::newRow("asked for left, top") << int(Qt::AlignLeft | Qt::AlignTop);
        QTest::newRow("asked for right, bottom") << int(Qt::AlignRight | Qt::AlignBottom);
    }
    void delegateCentresTheItems()
    {
        QFETCH(int, alignment);
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("WWW")));
        const QRect cell(0, 0, 200, 40);
        QStyleOptionViewItem option;
        option.rect = cell;
        option.displayAlignment = Qt::Alignment(alignment);
        option.palette.setColor(QPalette::Text, Qt::black);
        // A fixed pixel size and black on white make the ink findable whatever the platform's
        // default font.
        option.font.setPixelSize(16);
        QImage image(cell.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        ComboBoxDelegate delegate;
        {
            QPainter painter(&image);
            delegate.paint(&painter, option, model.index(0, 0));
        }

        // Any non-white pixel counts as ink, since antialiased edges are grey rather than black.
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!ink.isNull());
        // A few pixels of tolerance, because glyph ink does not sit symmetrically in its cell; on
        // failure the measured centre is printed.
        QVERIFY2(qAbs(ink.center().x() - cell.center().x()) <= 2, qPrintable(QString::number(ink.center().x())));
        QVERIFY2(qAbs(ink.center().y() - cell.center().y()) <= 3, qPrintable(QString::number(ink.center().y())));
    }
};

TAVRIK_TEST_MAIN(TestComboBox)
#include "test_combo_box.moc"
