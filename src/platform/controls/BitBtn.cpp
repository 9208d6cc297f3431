#include "platform/controls/BitBtn.h"

#include "platform/controls/HandCursor.h"
#include "platform/paint/Pictures.h"

#include <QBitmap>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {}

TBitBtn::TBitBtn(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void TBitBtn::SetGlyph(const QPixmap& glyph) {
    FGlyph = glyph;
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
    update();
}

void TBitBtn::SetSpacing(int spacing) {
    FSpacing = spacing;
    updateGeometry();
    update();
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    FKind = kind;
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

bool TBitBtn::HandCursor() const {
    return testAttribute(Qt::WA_SetCursor) && cursor().shape() == Qt::PointingHandCursor;
}

void TBitBtn::SetGlyphPath(const QString& path) {
    FGlyphPath = path;
    SetGlyph(Picture(path));
}

namespace {

const char* const LayoutNames[] = {"GlyphLeft", "GlyphRight", "GlyphTop"};
const char* const KindNames[] = {"Custom", "Ok", "Cancel"};

template <typename E, size_t N> E FromName(const char* const (&names)[N], const QString& name) {
    for (size_t i = 0; i < N; ++i)
        if (name == QLatin1String(names[i])) return static_cast<E>(i);
    return E{};
}

} // namespace

QString TBitBtn::LayoutName() const {
    return QLatin1String(LayoutNames[static_cast<int>(FLayout)]);
}

void TBitBtn::SetLayoutName(const QString& name) {
    SetLayout(FromName<TButtonLayout>(LayoutNames, name));
}

QString TBitBtn::KindName() const {
    return QLatin1String(KindNames[static_cast<int>(FKind)]);
}

void TBitBtn::SetKindName(const QString& name) {
    SetKind(FromName<TBitBtnKind>(KindNames, name));
}

QPixmap TBitBtn::ShownGlyph() const {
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
    const int spacing = (g.isEmpty() || t.isEmpty()) ? 0 : FSpacing;
    const int w = width(), h = height();
    if (FLayout == TButtonLayout::GlyphTop) {
        const int top = FMargin < 0 ? (h - (g.height() + spacing + t.height()) + 1) / 2 : FMargin;
        *glyph = QRect(QPoint((w - g.width() + 1) / 2, top), g);
        *caption = QRect(QPoint((w - t.width() + 1) / 2, top + g.height() + spacing), t);
        return;
    }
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
    const QSize contents =
        FLayout == TButtonLayout::GlyphTop
            ? QSize(qMax(g.width(), t.width()), g.height() + spacing + t.height())
            : QSize(g.width() + spacing + t.width(), qMax(g.height(), t.height()));
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, this);
}

namespace {

// The box of the pixels that differ between two pictures, within columns.
QRect DiffBox(const QImage& a, const QImage& b, int left, int right) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = std::max(0, left); x <= std::min(a.width() - 1, right); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// Where the toolkit's underline of the access key comes, and how low the
// letter above it inks, in device pixels of the caption drawn at `fraction` of
// a device pixel past a whole one: an image of the caption with the underline
// and one without.
struct TUnderlineFit {
    QRect Line;       // the underline, relative to the caption's top left
    int LetterBottom; // the lowest row of letter ink in the underline's columns, or -1
};

TUnderlineFit MeasureUnderline(const QFont& font, const QString& caption, QSizeF size, qreal ratio,
                               QPointF fraction) {
    const int margin = 8;
    const QSize pixels = ((size + QSizeF(2 * margin, 2 * margin)) * ratio).toSize();
    auto draw = [&](int flags) {
        QImage image(pixels, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.translate(fraction);
        p.drawText(QRectF(QPointF(margin, margin), size),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | flags, caption);
        return image;
    };
    const QImage shown = draw(Qt::TextShowMnemonic), plain = draw(Qt::TextHideMnemonic);
    const QImage blank = [&] {
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }();
    const QRect line = DiffBox(shown, plain, 0, pixels.width() - 1);
    const QRect letter = DiffBox(plain, blank, line.left(), line.right());
    const int offset = qRound(margin * ratio);
    return {line.translated(-offset, -offset), letter.isEmpty() ? -1 : letter.bottom() - offset};
}

// Whether a caption marks an access key: an "&" before anything but another
// "&" ("&&" is a plain "&"). Read by hand at each paint: a regular expression
// would cost its compilation there.
bool HasAccessKey(const QString& Caption) {
    for (qsizetype i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption[i] != u'&') continue;
        if (Caption[i + 1] != u'&') return true;
        ++i;
    }
    return false;
}

} // namespace

// The toolkit draws the access key's underline at the place its face's tables
// give; a scalable face's descending capitals (J, Q) and lower-case letters
// reach it. There the line goes, as thick and as long, one clear device pixel
// row below the letter, in window pixels; an empty box where the toolkit's
// own line stands clear (the bitmap faces').
QRectF TBitBtn::AccessKeyLine(const QRect& caption, const QTransform& toDevice) const {
    if (!HasAccessKey(text())) return {};
    const qreal ratio = devicePixelRatioF();
    const QPointF device = toDevice.map(QPointF(caption.topLeft()));
    const QPointF whole(std::floor(device.x()), std::floor(device.y()));
    const QPointF fraction = (device - whole) / ratio;
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(font().key(), text())
                            .arg(ratio)
                            .arg(fraction.x())
                            .arg(fraction.y());
    static QHash<QString, TUnderlineFit> measured;
    auto found = measured.constFind(key);
    if (found == measured.cend())
        found = measured.insert(
            key, MeasureUnderline(font(), text(), QSizeF(caption.size()), ratio, fraction));
    const TUnderlineFit& fit = *found;
    if (fit.Line.isEmpty() || fit.LetterBottom < fit.Line.top()) return {};
    const QRect line = fit.Line.translated(0, fit.LetterBottom + 2 - fit.Line.top());
    return toDevice.inverted().mapRect(
        QRectF(whole + QPointF(line.topLeft()), QSizeF(line.size())));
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
        const bool underline = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this);
        const QRectF line =
            underline ? AccessKeyLine(caption, painter.deviceTransform()) : QRectF();
        if (!underline || !line.isEmpty()) flags |= Qt::TextHideMnemonic;
        // The toolkit cuts a text whose lines are taller than its box to the box:
        // a scalable face's line, a fraction of a pixel taller than the whole
        // pixels measured, would lose the accents over its capitals. Cut at the
        // sides only.
        const bool cut = !QRectF(caption).contains(painter.boundingRect(caption, flags, text()));
        painter.save();
        if (cut) {
            painter.setClipRect(caption.adjusted(0, -caption.height(), 0, caption.height()),
                                Qt::IntersectClip);
            flags |= Qt::TextDontClip;
        }
        style()->drawItemText(&painter, caption, flags, option.palette, isEnabled(), text(),
                              QPalette::ButtonText);
        painter.restore();
        if (!line.isEmpty())
            painter.fillRect(
                line, option.palette.brush(isEnabled() ? QPalette::Normal : QPalette::Disabled,
                                           QPalette::ButtonText));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
