#pragma once

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QUrl>
#include <functional>

// A web link: blue and underlined under the mouse, and a click opens URL()
// in the default browser. A failure to open it goes unreported.
class TWebLabel : public QLabel {
    Q_OBJECT
public:
    explicit TWebLabel(const QString& caption = QString(), QWidget* parent = nullptr);

    void SetURL(const QUrl& url) { FURL = url; }
    QUrl URL() const { return FURL; }

    // How a link is opened (the desktop's default action); tests replace it.
    static std::function<bool(const QUrl&)> Opener;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void LookNormal();

    QUrl FURL;
    bool FHot = false;
    bool FPressed = false;
    // The look to return to when the mouse leaves.
    QFont FNormalFont;
    QPalette FNormalPalette;
};
