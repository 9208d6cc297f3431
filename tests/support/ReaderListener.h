#pragma once
// Qt's accessibility switched on as when a screen reader listens, on any platform plugin
// (the offscreen one has an inert bridge that can be switched on), and every event the
// program sends collected instead of handed to the bridge: what a reader would be told.
#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <functional>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// A notification that showed: its text as the reader fetches it then, the interfaces of the
// notice and its parent, and the window it says it is in.
struct TShownNotice {
    QString Text;
    QAccessibleInterface* Notice = nullptr;
    QAccessibleInterface* Parent = nullptr;
    QPointer<QWindow> Window;
};

class TReaderListener {
public:
    TReaderListener() {
        Current() = this;
        FEarlier = QAccessible::installUpdateHandler(&Update);
        Listen(true);
    }
    ~TReaderListener() {
        Listen(false);
        QAccessible::installUpdateHandler(FEarlier);
        Current() = nullptr;
    }
    TReaderListener(const TReaderListener&) = delete;
    TReaderListener& operator=(const TReaderListener&) = delete;

    // Whether a reader listens: as a reader that starts or ends.
    static void Listen(bool on) {
        if (QPlatformAccessibility* bridge =
                QGuiApplicationPrivate::platformIntegration()->accessibility())
            bridge->setActive(on);
    }

    // The notifications shown so far, in order.
    QList<TShownNotice> Shown;
    // Handed every event as it comes, the notifications' after they are in Shown: for a
    // test that follows more than the notifications.
    std::function<void(QAccessibleEvent*)> OnEvent;

    QStringList Texts() const {
        QStringList texts;
        for (const TShownNotice& n : Shown) texts << n.Text;
        return texts;
    }

private:
    static TReaderListener*& Current() {
        static TReaderListener* current = nullptr;
        return current;
    }
    static void Update(QAccessibleEvent* event) {
        TReaderListener* current = Current();
        if (!current) return;
        QAccessibleInterface* a = event->accessibleInterface();
        if (event->type() == QAccessible::ObjectShow && a && a->role() == QAccessible::Notification)
            current->Shown.append({a->text(QAccessible::Name), a, a->parent(), a->window()});
        if (current->OnEvent) current->OnEvent(event);
    }

    QAccessible::UpdateHandler FEarlier = nullptr;
};
