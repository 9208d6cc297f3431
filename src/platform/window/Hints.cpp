#include "platform/window/Hints.h"

#include "platform/window/SaveBits.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QVariant>
#include <algorithm>

namespace {

constexpr const char* ShowHintProperty = "showHint";
// How long a hint stays up while the mouse rests.
constexpr int HintHidePause = 2500;

// Shows every hint of the program in a window of our own: Qt's tool tip can neither wrap
// plain text at a maximum width nor take a colour per hint.
class THintFilter : public QObject {
public:
    explicit THintFilter(QObject* parent) : QObject(parent) {
        FHideTimer.setSingleShot(true);
        connect(&FHideTimer, &QTimer::timeout, this, &THintFilter::HideHint);
    }

    TShowHintEvent OnShowHint;

    QWidget* Current() const { return FTip && FTip->isVisible() ? FTip.data() : nullptr; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ToolTip:
            if (watched->isWidgetType()) {
                return ToolTip(static_cast<QWidget*>(watched), static_cast<QHelpEvent*>(event));
            }
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            // The mouse has left the control: its hint may show again on the next visit.
            if (watched == FControl) {
                HideHint();
                FControl = nullptr;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::WindowDeactivate:
            if (FTip) HideHint();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool ToolTip(QWidget* w, QHelpEvent* help) {
        QString text = Hint(w);
        // A control without a hint lets its parent's hint show.
        if (text.isEmpty()) return false;
        // One hint per visit: it stays where it appeared, and once it has expired or a press has
        // taken it away it waits until the mouse leaves the control.
        if (w == FControl) return true;
        HideHint();
        const QVariant showHint = w->property(ShowHintProperty);
        if (showHint.isValid() && !showHint.toBool()) return true;

        bool canShow = true;
        const QScreen* screen = QGuiApplication::screenAt(help->globalPos());
        if (!screen) screen = w->screen();
        THintInfo info{screen->geometry().width(), QToolTip::palette().color(QPalette::ToolTipBase),
                       w, help->globalPos()};
        if (OnShowHint) OnShowHint(text, canShow, info);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        if (!canShow || text.isEmpty()) return true;

        ShowHint(text, info, screen->availableGeometry());
        FControl = w;
        return true;
    }

    void ShowHint(const QString& text, const THintInfo& info, const QRect& area) {
        if (!FTip) {
            FTip = new QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
            SetSaveBits(FTip);
            FTip->setTextFormat(Qt::PlainText);
            FTip->setFrameStyle(QFrame::Box | QFrame::Plain);
            FTip->setMargin(2);
            FTip->setAutoFillBackground(true);
        }
        QPalette pal = QToolTip::palette();
        pal.setColor(QPalette::Window, info.HintColor);
        pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
        FTip->setPalette(pal);
        FTip->setFont(QToolTip::font());
        FTip->setText(text);
        // The maximum width is the text's: lines longer than it break between words, and the
        // border and margins come around it.
        const QMargins cm = FTip->contentsMargins();
        const int chrome = cm.left() + cm.right() + 2 * FTip->margin();
        FTip->setWordWrap(false);
        const int natural = FTip->sizeHint().width() - chrome;
        const int width = std::min(natural, std::max(info.HintMaxWidth, 1)) + chrome;
        FTip->setWordWrap(true);
        const QSize size(width, FTip->heightForWidth(width));
        FTip->resize(size);

        QPoint pos = info.CursorPos + QPoint(0, 20);
        pos.setX(std::clamp(pos.x(), area.left(), std::max(area.left(), area.right() - width + 1)));
        if (pos.y() + size.height() > area.bottom() + 1)
            pos.setY(info.CursorPos.y() - size.height() - 4);
        FTip->move(pos);
        FTip->show();
        FHideTimer.start(HintHidePause);
    }

    void HideHint() {
        FHideTimer.stop();
        if (FTip) {
            // As Qt's own tips do: a fresh window next time, none left behind at exit.
            FTip->hide();
            FTip->deleteLater();
            FTip = nullptr;
        }
    }

    QPointer<QLabel> FTip;
    // The control whose hint showed last, until the mouse leaves it.
    QPointer<QWidget> FControl;
    QTimer FHideTimer;
};

QPointer<THintFilter> Filter;

THintFilter& HintFilter() {
    if (!Filter) {
        Filter = new THintFilter(qApp);
        qApp->installEventFilter(Filter);
    }
    return *Filter;
}

} // namespace

void SetOnShowHint(TShowHintEvent handler) {
    HintFilter().OnShowHint = std::move(handler);
}

void SetShowHint(QWidget* w, bool show) {
    HintFilter();
    w->setProperty(ShowHintProperty, show);
}

void SetHint(QWidget* w, const QString& hint) {
    HintFilter();
    // Qt's tool tip text is the store, so hints set by any control reach the handler.
    w->setToolTip(hint);
}

QString Hint(const QWidget* w) {
    return w->toolTip();
}

QWidget* CurrentHintWindow() {
    return Filter ? Filter->Current() : nullptr;
}
