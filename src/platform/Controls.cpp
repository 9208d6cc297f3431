/*
 * Draws a set of controls with 3-D edges and supplies the keyboard and first-show behaviour that
 * forms attach to their widgets. DrawFrame3D is the shared base of the edges: it returns the
 * rectangle left inside, so frames nest by passing each result to the next call. The controls keep
 * their settings in fields, and the setters only store and request a repaint, or a new layout too
 * where the size hint depends on the value. All geometry is worked out anew when painting. The
 * event helpers work through Qt event filters, or are called by a form with its key event and
 * report whether they used it.
 */
#include "platform/Controls.h"

#include <QAbstractButton>
#include <QBitmap>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <utility>

void SetHandCursor(QWidget* control) {
    control->setCursor(Qt::PointingHandCursor);
}

namespace {

class TAltTextFilter : public QObject {
public:
    // Returning true swallows the key press before the edit sees it. Alt with a key that makes no
    // text, such as an arrow, still passes, so only typing is refused.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Alt is AltGr on some keyboards, and that does type.
        return (key->modifiers() & Qt::AltModifier) && !(key->modifiers() & Qt::ControlModifier) &&
               !key->text().isEmpty();
    }
};

} // namespace

void RefuseAltText(QWidget* edit) {
    // One filter serves every edit, which works because it keeps no state. Installing it twice on
    // the same edit does no harm: Qt keeps a single entry for a filter object.
    static TAltTextFilter filter;
    edit->installEventFilter(&filter);
}

namespace {

class TFirstShowHook : public QObject {
public:
    // The control is the parent and owns the hook: if it is destroyed without ever being shown,
    // the hook goes with it and the work never runs.
    TFirstShowHook(QWidget* control, std::function<void()> work)
        : QObject(control), FWork(std::move(work)) {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // Unhooked before the work runs, so that a hide and show inside it cannot start it a
            // second time. The work is moved to a local and the hook's deletion queued first, so
            // the call does not depend on the hook's own field.
            watched->removeEventFilter(this);
            const auto work = std::move(FWork);
            deleteLater();
            work();
        }
        return false;
    }

private:
    std::function<void()> FWork;
};

} // namespace

// Waits for the next Show event, so a control that is already visible gets its work only when it
// is shown again.
void WhenFirstShown(QWidget* control, std::function<void()> Work) {
    new TFirstShowHook(control, std::move(Work));
}

// Returns true when a button was clicked, false when the caller should treat the key as unused.
// Shift and the keypad flag are ignored; Ctrl, Alt or Meta rule the key out. Enter clicks the
// focused button, and a letter or digit alone works as an access key without Alt.
bool FormKey(QWidget* form, QKeyEvent* event) {
    const auto mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::NoModifier) return false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QAbstractButton*>(form->focusWidget());
        if (!focused || !focused->isEnabled()) return false;
        focused->click();
        return true;
    }
    const QString key = event->text().toUpper();
    // Upper-casing can lengthen the text: "ß" becomes "SS" and is turned away here, as are keys
    // without text.
    if (key.size() != 1 || !key[0].isLetterOrNumber()) return false;
    // The search goes through all descendants and the first match wins, so a second button with
    // the same letter is not reached. Only the character after the first "&" counts: "&Yes"
    // answers to y and Y. Disabled or hidden buttons are passed over and the search goes on.
    for (auto* button : form->findChildren<QAbstractButton*>()) {
        const QString caption = button->text();
        const auto amp = caption.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < caption.size() && caption[amp + 1].toUpper() == key[0] &&
            button->isEnabled() && button->isVisible()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool FormKeyWithoutCancel(QWidget* form, QKeyEvent* event) {
    // Reported as used though nothing happens, so that a caller passing on only unused keys keeps
    // Escape from a dialog's own handling, which would close it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return true;
    return FormKey(form, event);
}

QRect DrawFrame3D(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight,
                  int width) {
    // QRect's right and bottom are the last pixels inside. The top and left strips stop one short,
    // leaving the top right and bottom left corners to the second colour. A 10 by 6 box at 0,0
    // gets its top at x 0 to 8 and its right side at x 9, and leaves 8 by 4 at 1,1. A box too
    // small for the width ends the loop early and comes back empty.
    for (int ring = 0; ring < width && !rect.isEmpty(); ++ring) {
        const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
        painter.fillRect(l, t, r - l, 1, topLeft);
        painter.fillRect(l, t, 1, b - t, topLeft);
        painter.fillRect(r, t, 1, b - t + 1, bottomRight);
        painter.fillRect(l, b, r - l + 1, 1, bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
    return rect;
}

// ---------------------------------------------------------------------------
// TBitBtn

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {}

TBitBtn::TBitBtn(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void TBitBtn::SetGlyph(const QPixmap& glyph) {
    FGlyph = glyph;
    // Masking needs a real pixmap; a null one clears the glyph, after which ShownGlyph falls back
    // on the kind's symbol.
    if (!FGlyph.isNull())
        FGlyph.setMask(FGlyph.createMaskFromColor(QColor(128, 128, 0), Qt::MaskInColor));
    updateGeometry();
    update();
}

void TBitBtn::SetLayout(TButtonLayout layout) {
    FLayout = layout;
    updateGeometry();
    update();
}

void TBitBtn::SetMargin(int margin) {
    FMargin = margin;
    // No updateGeometry here: sizeHint does not use the margin.
    update();
}

void TBitBtn::SetSpacing(int spacing) {
    FSpacing = spacing;
    updateGeometry();
    update();
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    FKind = kind;
    // Only ever switched on: changing to another kind later leaves the default setting as it is.
    if (kind == TBitBtnKind::Ok) setDefault(true);
    updateGeometry();
    update();
}

void TBitBtn::SetHandCursor(bool hand) {
    if (hand)
        ::SetHandCursor(this);
    else
        unsetCursor();
}

QPixmap TBitBtn::ShownGlyph() const {
    // A glyph of the button's own wins over the kind's symbol; a Custom button without one yields
    // a null pixmap, which the callers measure as 0 by 0.
    if (!FGlyph.isNull() || FKind == TBitBtnKind::Custom) return FGlyph;
    const auto which =
        FKind == TBitBtnKind::Ok ? QStyle::SP_DialogOkButton : QStyle::SP_DialogCancelButton;
    const int size = style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, this);
    return style()->standardIcon(which, nullptr, this).pixmap(size, size);
}

// The caption's extent as the old text call measured it: the advance of the
// shown characters ("&" marks the access key, "&&" shows one "&").
QSize TBitBtn::CaptionSize() const {
    const QString caption = text();
    if (caption.isEmpty()) return {0, 0};
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the marker and takes the next character as it is: "&Save" measures as "Save", "A
        // && B" as "A & B". A single "&" at the very end has nothing to mark and is kept.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return {fontMetrics().horizontalAdvance(shown), fontMetrics().height()};
}

// The old control library's arrangement: glyph and caption sit side by side
// (or one above the other), `Spacing` apart, the glyph `Margin` pixels from
// its edge of the button or, with Margin -1, the pair centred together;
// across the other direction each is centred on its own.
void TBitBtn::PlaceContents(QRect* glyph, QRect* caption) const {
    const QPixmap pixmap = ShownGlyph();
    const QSize g = pixmap.isNull() ? QSize(0, 0) : pixmap.deviceIndependentSize().toSize();
    const QSize t = CaptionSize();
    // No gap when either part is missing, so a lone glyph or caption is centred exactly.
    const int spacing = (g.isEmpty() || t.isEmpty()) ? 0 : FSpacing;
    const int w = width(), h = height();
    if (FLayout == TButtonLayout::GlyphTop) {
        const int top = FMargin < 0 ? (h - (g.height() + spacing + t.height()) + 1) / 2 : FMargin;
        *glyph = QRect(QPoint((w - g.width() + 1) / 2, top), g);
        *caption = QRect(QPoint((w - t.width() + 1) / 2, top + g.height() + spacing), t);
        return;
    }
    // With width 80, glyph 16, spacing 4 and caption 35, the pair takes 55 and starts at (80 - 55
    // + 1) / 2 = 13, the caption at 33. With GlyphRight the same 13 counts from the right edge:
    // glyph at 51, caption at 12. Contents wider than the button give a negative start and
    // overhang both sides.
    const int margin = FMargin < 0 ? (w - (g.width() + spacing + t.width()) + 1) / 2 : FMargin;
    const int gx = FLayout == TButtonLayout::GlyphLeft ? margin : w - margin - g.width();
    const int tx = FLayout == TButtonLayout::GlyphLeft ? margin + g.width() + spacing
                                                       : gx - spacing - t.width();
    *glyph = QRect(QPoint(gx, (h - g.height() + 1) / 2), g);
    *caption = QRect(QPoint(tx, (h - t.height() + 1) / 2), t);
}

QRect TBitBtn::GlyphRect() const {
    QRect glyph, caption;
    PlaceContents(&glyph, &caption);
    return glyph;
}

QRect TBitBtn::CaptionRect() const {
    QRect glyph, caption;
    PlaceContents(&glyph, &caption);
    return caption;
}

QSize TBitBtn::sizeHint() const {
    const QPixmap pixmap = ShownGlyph();
    const QSize g = pixmap.isNull() ? QSize(0, 0) : pixmap.deviceIndependentSize().toSize();
    const QSize t = CaptionSize();
    const int spacing = (g.isEmpty() || t.isEmpty()) ? 0 : FSpacing;
    // Measures the pair by the same rules as PlaceContents; a change to the arrangement there must
    // be made here too. The style then adds its own room for the button face.
    const QSize contents =
        FLayout == TButtonLayout::GlyphTop
            ? QSize(qMax(g.width(), t.width()), g.height() + spacing + t.height())
            : QSize(g.width() + spacing + t.width(), qMax(g.height(), t.height()));
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, this);
}

void TBitBtn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    // The style keeps a drawn bevel for reuse by size, state and palette
    // identity, and each widget resolves a palette of its own: buttons whose
    // palettes are alike hand it the same one, so that a bevel drawn once
    // serves every button of its size and state.
    // (Alike means the same colours; which of its groups is current is kept.)
    // One kept palette per look, so that windows of other colours painting in
    // turn do not replace each other's.
    static QList<QPalette> shared;
    // Assigning a kept palette also brings the group it was stored with, so the button's own is
    // read first and put back; otherwise a disabled button could be drawn with an enabled one's
    // colours.
    const QPalette::ColorGroup group = option.palette.currentColorGroup();
    const auto alike = std::find(shared.cbegin(), shared.cend(), option.palette);
    if (alike == shared.cend())
        shared.append(option.palette);
    else
        option.palette = *alike;
    option.palette.setCurrentColorGroup(group);
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    QRect glyph, caption;
    PlaceContents(&glyph, &caption);
    // Glyph and caption move together by the style's pressed offset. GlyphRect and CaptionRect do
    // not include this shift.
    if (isDown() || isChecked()) {
        const QPoint shift(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
        glyph.translate(shift);
        caption.translate(shift);
    }
    QPixmap pixmap = ShownGlyph();
    if (!pixmap.isNull()) {
        if (!isEnabled()) pixmap = style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
        painter.drawPixmap(glyph.topLeft(), pixmap);
    }
    if (!text().isEmpty()) {
        int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
        // Hiding the mnemonic drops only the underline; the "&" is still taken out of the text, so
        // the width from CaptionSize holds.
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            flags |= Qt::TextHideMnemonic;
        style()->drawItemText(&painter, caption, flags, option.palette, isEnabled(), text(),
                              QPalette::ButtonText);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// ---------------------------------------------------------------------------
// TPanel

namespace {

// Raised: lit from the top left; lowered: the other way round.
void DrawBevel(QPainter& painter, QRect& rect, TPanelBevel bevel, const QPalette& palette,
               int width) {
    if (bevel == TPanelBevel::None) return;
    const QColor light = palette.color(QPalette::Light), dark = palette.color(QPalette::Dark);
    // The rectangle is passed by reference and shrinks to what the bevel leaves, so the next one
    // is drawn inside it.
    rect = bevel == TPanelBevel::Raised ? DrawFrame3D(painter, rect, light, dark, width)
                                        : DrawFrame3D(painter, rect, dark, light, width);
}

} // namespace

TPanel::TPanel(QWidget* parent) : QFrame(parent) {}

void TPanel::SetColor(const QColor& color) {
    FColor = color;
    update();
}

// The one width applies to the outer and the inner bevel alike, so two bevels of width 2 take 4
// pixels from each side.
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
    // Matches the two one-pixel rings that paintEvent draws for the client edge; the bevels are
    // not counted.
    return FClientEdge ? QPoint(2, 2) : QPoint(0, 0);
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), Color());
    QRect inside = rect();
    if (FClientEdge) {
        inside =
            DrawFrame3D(painter, inside, pal.color(QPalette::Dark), pal.color(QPalette::Light), 1);
        inside = DrawFrame3D(painter, inside, pal.color(QPalette::Shadow),
                             pal.color(QPalette::Midlight), 1);
    }
    // Each step works on what the last one left: a 100 by 40 panel with a client edge has 96 by 36
    // at 2,2 here, and 92 by 32 at 4,4 after two bevels of width 1.
    DrawBevel(painter, inside, FOuter, pal, FBevelWidth);
    DrawBevel(painter, inside, FInner, pal, FBevelWidth);
}

// ---------------------------------------------------------------------------
// TBevel

TBevel::TBevel(QWidget* parent, TBevelShape shape) : QWidget(parent), FShape(shape) {
    // Clicks go to whatever lies under the bevel, so it can be laid over other controls.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::SetShape(TBevelShape shape) {
    FShape = shape;
    update();
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor dark = palette().color(QPalette::Dark), light = palette().color(QPalette::Light);
    const int w = width(), h = height();
    switch (FShape) {
    case TBevelShape::BottomLine:
        painter.fillRect(0, h - 2, w, 1, dark);
        painter.fillRect(0, h - 1, w, 1, light);
        break;
    case TBevelShape::TopLine:
        painter.fillRect(0, 0, w, 1, dark);
        painter.fillRect(0, 1, w, 1, light);
        break;
    case TBevelShape::LeftLine:
        painter.fillRect(0, 0, 1, h, dark);
        painter.fillRect(1, 0, 1, h, light);
        break;
    case TBevelShape::RightLine:
        painter.fillRect(w - 2, 0, 1, h, dark);
        painter.fillRect(w - 1, 0, 1, h, light);
        break;
    case TBevelShape::Box:
        DrawFrame3D(painter, rect(), dark, light, 1);
        break;
    case TBevelShape::Frame: // etched: a lit outline one pixel down and right of the shadow
        DrawFrame3D(painter, rect().adjusted(1, 1, 0, 0), light, light, 1);
        // The order matters: the dark outline goes over the light one where the two cross.
        DrawFrame3D(painter, rect().adjusted(0, 0, -1, -1), dark, dark, 1);
        break;
    }
}

// ---------------------------------------------------------------------------
// TImage

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QPixmap& picture) {
    FPicture = picture;
    UpdateOpaque();
    update();
}

void TImage::resizeEvent(QResizeEvent* event) {
    UpdateOpaque();
    QWidget::resizeEvent(event);
}

// The attribute promises Qt that painting covers every pixel, so no background is drawn first. It
// may be on only while an opaque picture fills the whole widget, and so is worked out again after
// each change of picture or size. Sizes are in window pixels: a 200 by 100 picture of ratio 2
// counts as 100 by 50.
void TImage::UpdateOpaque() {
    const QSizeF shown = FPicture.deviceIndependentSize();
    setAttribute(Qt::WA_OpaquePaintEvent, !FPicture.isNull() && !FPicture.hasAlphaChannel() &&
                                              shown.width() >= width() &&
                                              shown.height() >= height());
}

void TImage::paintEvent(QPaintEvent* event) {
    if (FPicture.isNull()) return;
    QPainter painter(this);
    // Exposed piece by piece: under a clip of one rectangle the paint engine
    // copies the picture's rows as they are, where under the window's
    // irregular clip it would blend every row, spread over helper threads.
    for (const QRect& piece : event->region()) {
        // Each call replaces the clip before it, so the pieces are drawn one at a time.
        painter.setClipRect(piece);
        painter.drawPixmap(0, 0, FPicture);
    }
}

// ---------------------------------------------------------------------------
// TGroupBox

TGroupBox::TGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void TGroupBox::SetColor(const QColor& color) {
    FColor = color;
    update();
}

void TGroupBox::SetTitleColor(const QColor& color) {
    FTitleColor = color;
    update();
}

void TGroupBox::SetTitleFont(const QFont& font) {
    FTitleFont = font;
    // A QFont has no invalid state to stand for "not set", as the colours do, hence the flag;
    // until then the widget's own font is used.
    FHasTitleFont = true;
    update();
}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    const QFont titleFont = FHasTitleFont ? FTitleFont : font();
    const QFontMetrics metrics(titleFont);
    if (FColor.isValid()) painter.fillRect(rect(), FColor);

    // The top line runs a pixel above the middle of the title's text height.
    const QRect frame = rect().adjusted(0, metrics.height() / 2 - 1, 0, 0);
    // With a title font 13 pixels high the frame starts at 13 / 2 - 1 = 5. The offset holds for an
    // empty title too, which leaves the top line unbroken.
    DrawFrame3D(painter, frame.adjusted(1, 1, 0, 0), pal.color(QPalette::Light),
                pal.color(QPalette::Light), 1);
    DrawFrame3D(painter, frame.adjusted(0, 0, -1, -1), pal.color(QPalette::Dark),
                pal.color(QPalette::Dark), 1);

    if (title().isEmpty()) return;
    const QRect titleRect(QPoint(8, 0), metrics.size(Qt::TextShowMnemonic, title()));
    // Painted after the frame, to wipe out the stretch of line behind the title. Without a colour
    // of its own the box uses the palette's Window colour here, though the rest of its background
    // is left unfilled.
    painter.fillRect(titleRect, FColor.isValid() ? FColor : pal.color(QPalette::Window));
    painter.setFont(titleFont);
    painter.setPen(FTitleColor.isValid() ? FTitleColor : pal.color(QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, title());
}
