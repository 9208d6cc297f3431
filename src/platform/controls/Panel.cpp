/*
 * Paints a coloured panel with nested 3-D edges, whose bevels can be set by enum value or by name.
 * The setters store their values and ask for a repaint; the name setters go through SetBevel,
 * handing back the other bevel and the width unchanged. Painting runs from the outside in, each
 * frame drawn in the rectangle the one before it returned.
 */
#include "platform/controls/Panel.h"

#include "platform/paint/Frame3D.h"

#include <QPainter>

namespace {

// Raised: lit from the top left; lowered: the other way round.
void DrawBevel(QPainter& painter, QRect& rect, TPanelBevel bevel, const QPalette& palette,
               int width) {
    if (bevel == TPanelBevel::None) return;
    const QColor light = palette.color(QPalette::Light), dark = palette.color(QPalette::Dark);
    rect = bevel == TPanelBevel::Raised ? DrawFrame3D(painter, rect, light, dark, width)
                                        : DrawFrame3D(painter, rect, dark, light, width);
}

// In the order of TPanelBevel, whose values index this table: "Raised" is entry 2, as is
// TPanelBevel::Raised. A new bevel needs its name at the matching place and a higher loop bound in
// BevelNamed.
const char* const BevelNames[] = {"None", "Lowered", "Raised"};

TPanelBevel BevelNamed(const QString& name) {
    for (int i = 0; i < 3; ++i)
        if (name == QLatin1String(BevelNames[i])) return static_cast<TPanelBevel>(i);
    // The match is exact, so "raised" or an empty name ends here.
    return TPanelBevel::None;
}

} // namespace

QString TPanel::BevelOuterName() const {
    return QLatin1String(BevelNames[static_cast<int>(FOuter)]);
}

void TPanel::SetBevelOuterName(const QString& name) {
    SetBevel(BevelNamed(name), FInner, FBevelWidth);
}

QString TPanel::BevelInnerName() const {
    return QLatin1String(BevelNames[static_cast<int>(FInner)]);
}

void TPanel::SetBevelInnerName(const QString& name) {
    SetBevel(FOuter, BevelNamed(name), FBevelWidth);
}

TPanel::TPanel(QWidget* parent) : QFrame(parent) {}

void TPanel::SetColor(const QColor& color) {
    // An invalid colour brings back the palette's button face, as Color() checks validity on each
    // call.
    FColor = color;
    update();
}

void TPanel::SetBevel(TPanelBevel outer, TPanelBevel inner, int width) {
    FOuter = outer;
    FInner = inner;
    FBevelWidth = width;
    update();
}

void TPanel::SetClientEdge(bool on) {
    FClientEdge = on;
    update();
}

QPoint TPanel::ClientOrigin() const {
    // The two one-pixel frames of paintEvent; bevels do not move the origin.
    return FClientEdge ? QPoint(2, 2) : QPoint(0, 0);
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    // Covers the whole panel, so it must come before the edges.
    painter.fillRect(rect(), Color());
    QRect inside = rect();
    if (FClientEdge) {
        inside =
            DrawFrame3D(painter, inside, pal.color(QPalette::Dark), pal.color(QPalette::Light), 1);
        inside = DrawFrame3D(painter, inside, pal.color(QPalette::Shadow),
                             pal.color(QPalette::Midlight), 1);
    }
    DrawBevel(painter, inside, FOuter, pal, FBevelWidth);
    DrawBevel(painter, inside, FInner, pal, FBevelWidth);
}
