#include "core/widgets/shadow_image_provider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace lirafon {

namespace {

// One box blur: each value becomes the sum of itself, `before` values before it and `after`
// values after it.
struct Box
{
    int before = 0;
    int after = 0;

    int size() const { return before + after + 1; }
};

// Three box blurs in a row come within a few percent of a Gaussian, at a cost that does not grow
// with its width; the sizes are the ones SVG's feGaussianBlur and browsers' shadows use.
std::array<Box, 3> boxesFor(double blur)
{
    const double sigma = blur / 2;
    const int d = int(std::floor(sigma * 3 * std::sqrt(2 * M_PI) / 4 + 0.5));
    if (d < 2)
        return {};
    if (d % 2)
        return {Box{d / 2, d / 2}, Box{d / 2, d / 2}, Box{d / 2, d / 2}};
    // An even size has no middle: two boxes lean to either side and a third one wider is centred.
    return {Box{d / 2, d / 2 - 1}, Box{d / 2 - 1, d / 2}, Box{d / 2, d / 2}};
}

// The product of the boxes' sizes: what their sums multiply a value by.
quint32 gainOf(const std::array<Box, 3>& boxes)
{
    quint32 gain = 1;
    for (const Box& box : boxes)
        gain *= quint32(box.size());
    return gain;
}

// Blurs `n` cells of `width` values each in place, value by value: the first values of all cells
// make one line, the second ones another, and so on. `scratch` holds n × width values. Sums
// only, never divided: the result is exact, and a symmetric box stays symmetric to the last bit.
void blurCells(quint32* values, int n, int width, const std::array<Box, 3>& boxes, quint32* scratch)
{
    quint32* in = values;
    quint32* out = scratch;
    std::vector<quint32> sum(width);
    for (const Box& box : boxes) {
        std::fill(sum.begin(), sum.end(), 0);
        for (int i = 0; i < std::min(box.after, n); ++i)
            std::transform(sum.begin(), sum.end(), in + qsizetype(i) * width, sum.begin(), std::plus<>());
        for (int i = 0; i < n; ++i) {
            if (i + box.after < n)
                std::transform(sum.begin(), sum.end(), in + qsizetype(i + box.after) * width, sum.begin(),
                               std::plus<>());
            std::copy(sum.begin(), sum.end(), out + qsizetype(i) * width);
            if (i - box.before >= 0)
                std::transform(sum.begin(), sum.end(), in + qsizetype(i - box.before) * width, sum.begin(),
                               std::minus<>());
        }
        std::swap(in, out);
    }
    if (in != values)
        std::copy(in, in + qsizetype(n) * width, values);
}

struct ShadowId
{
    QSize box;
    double radius = 0;
    double blur = 0;
    QColor color;
};

std::optional<ShadowId> parse(const QString& id)
{
    const QStringList parts = id.split(u'/');
    if (parts.size() != 4)
        return std::nullopt;
    const QStringList sides = parts[0].split(u'x');
    bool ok[4] = {};
    ShadowId shadow;
    if (sides.size() == 2)
        shadow.box = QSize(sides[0].toInt(&ok[0]), sides[1].toInt(&ok[1]));
    shadow.radius = parts[1].toDouble(&ok[2]);
    shadow.blur = parts[2].toDouble(&ok[3]);
    shadow.color = QColor(u'#' + parts[3]);
    const auto inRange = [](auto value, auto low, auto high) { return value >= low && value <= high; };
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) || parts[3].size() != 8 ||
        !shadow.color.isValid() || !inRange(shadow.box.width(), 1, ShadowImageProvider::maxBoxSide) ||
        !inRange(shadow.box.height(), 1, ShadowImageProvider::maxBoxSide) ||
        !inRange(shadow.radius, 0.0, std::min(shadow.box.width(), shadow.box.height()) / 2.0) ||
        !inRange(shadow.blur, 0.0, ShadowImageProvider::maxBlur))
        return std::nullopt;
    return shadow;
}

// How much of the pixel centred at (x, y), in the box's coordinates, the rounded box covers, from 0
// to 255: antialiased over one pixel by the distance to its outline. Measured from the nearest
// corner, so that the four corners are alike and the shadow is as symmetric as the box.
quint32 coverage(const ShadowId& shadow, double x, double y)
{
    const double r = shadow.radius;
    const double fromSideX = std::min(x, shadow.box.width() - x);
    const double fromSideY = std::min(y, shadow.box.height() - y);
    const double dx = r - fromSideX;
    const double dy = r - fromSideY;
    const double inside = dx > 0 && dy > 0 ? r - std::sqrt(dx * dx + dy * dy) : std::min(fromSideX, fromSideY);
    return quint32(std::clamp(inside + 0.5, 0.0, 1.0) * 255 + 0.5);
}

} // namespace

ShadowImageProvider::ShadowImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

int ShadowImageProvider::margin(double blur)
{
    int reach = 0;
    for (const Box& box : boxesFor(blur))
        reach += box.before;
    return reach + 1;
}

QString ShadowImageProvider::idFor(QSize box, double radius, double blur, const QColor& color)
{
    // Hundredths of a pixel are plenty, and keep the ids of one shadow the same.
    const auto hundredths = [](double value) { return QString::number(std::round(value * 100) / 100); };
    radius = std::clamp(std::round(radius * 100) / 100, 0.0, std::min(box.width(), box.height()) / 2.0);
    return u"%1x%2/%3/%4/%5"_qs.arg(box.width())
        .arg(box.height())
        .arg(hundredths(radius), hundredths(blur), color.name(QColor::HexArgb).mid(1));
}

QImage ShadowImageProvider::render(const QString& id)
{
    const std::optional<ShadowId> shadow = parse(id);
    if (!shadow)
        return {};
    const int margin = ShadowImageProvider::margin(shadow->blur);
    const QSize size = shadow->box + QSize(2 * margin, 2 * margin);

    const int w = size.width();
    const int h = size.height();
    const std::array<Box, 3> boxes = boxesFor(shadow->blur);
    const quint32 gain = gainOf(boxes);

    // Across first, column by column (each a cell of h values): whole columns at a time.
    std::vector<quint32> columns(qsizetype(w) * h);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            columns[qsizetype(x) * h + y] = coverage(*shadow, x + 0.5 - margin, y + 0.5 - margin);
    std::vector<quint32> rows(columns.size());
    blurCells(columns.data(), w, h, boxes, rows.data());
    // Then down, row by row, from coverages brought back to 8.8 fixed point so that the sums
    // stay within 32 bits.
    const double toFixed = 256.0 / gain;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rows[qsizetype(y) * w + x] = quint32(columns[qsizetype(x) * h + y] * toFixed + 0.5);
    blurCells(rows.data(), h, w, boxes, columns.data());

    // The blurred coverage as the shadow's opacity, each opacity's premultiplied pixel made once.
    const int opacity = shadow->color.alpha();
    std::vector<QRgb> pixels(opacity + 1);
    const QRgb rgb = shadow->color.rgb();
    for (int alpha = 0; alpha <= opacity; ++alpha)
        pixels[alpha] = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha));
    const double toAlpha = opacity / (255.0 * 256.0 * gain);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const quint32* sums = rows.data() + qsizetype(y) * w;
        for (int x = 0; x < w; ++x)
            line[x] = pixels[std::min(int(sums[x] * toAlpha + 0.5), opacity)];
    }
    return image;
}

QImage ShadowImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    // Always at its own size: a shadow is stretched by its nine-patch, never scaled.
    QImage image = render(id);
    if (size)
        *size = image.size();
    return image;
}

} // namespace lirafon
