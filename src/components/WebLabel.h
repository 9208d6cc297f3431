#pragma once

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QUrl>

class TSystem;

// A web link: blue and underlined under the mouse, and a click opens URL()
// in the default browser (the system's, unless another is handed in). A
// failure to open it goes unreported.
class TWebLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URLText WRITE SetURLText)
public:
    explicit TWebLabel(QWidget* parent);
    explicit TWebLabel(const QString& caption = QString(), QWidget* parent = nullptr);
    TWebLabel(const QString& caption, QWidget* parent, const TSystem& system);

    void SetURL(const QUrl& url) { FURL = url; }
    QUrl URL() const { return FURL; }
    QString URLText() const { return FURL.toString(); }
    void SetURLText(const QString& url) { FURL = QUrl(url); }
    // The browser to open the link with from now on.
    void SetSystem(const TSystem& system) { FSystem = &system; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void LookNormal();

    const TSystem* FSystem;
    QUrl FURL;
    bool FHot = false;
    bool FPressed = false;
    // The look to return to when the mouse leaves.
    QFont FNormalFont;
    QPalette FNormalPalette;
};
