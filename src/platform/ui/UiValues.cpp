/*
 * Translates between the toolkit's variants and the engine's UiValue. fromVariant goes by the type
 * stored in the variant, whereas toVariant needs the target type as well, because a glm vector
 * stands for more than one toolkit type.
 */
#include "platform/ui/UiValues.hpp"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QUrl>

namespace brv {

UiValue fromVariant(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::UnknownType:
            return {};
        case QMetaType::Bool:
            return v.toBool();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return v.toInt();
        case QMetaType::Double:
        case QMetaType::Float:
            return v.toDouble();
        case QMetaType::QColor: {
            QColor c = v.value<QColor>();
            // Channels run from 0 to 1, in the order red, green, blue, alpha.
            return glm::vec4(c.redF(), c.greenF(), c.blueF(), c.alphaF());
        }
        case QMetaType::QPointF:
        case QMetaType::QPoint: {
            QPointF p = v.toPointF();
            return glm::vec2(p.x(), p.y());
        }
        case QMetaType::QSizeF:
        case QMetaType::QSize: {
            QSizeF s = v.toSizeF();
            return glm::vec2(s.width(), s.height());
        }
        case QMetaType::QRectF: {
            QRectF r = v.toRectF();
            return glm::vec4(r.x(), r.y(), r.width(), r.height());
        }
        default:
            // Other types, such as URLs, travel as text; one with no text form gives an empty
            // string.
            return v.toString().toStdString();
    }
}

QVariant toVariant(const UiValue& value, QMetaType target) {
    QVariant out = std::visit(
        [&](const auto& x) -> QVariant {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return QString::fromStdString(x);
            } else if constexpr (std::is_same_v<T, glm::vec2>) {
                if (target.id() == QMetaType::QSizeF) return QSizeF(x.x, x.y);
                return QPointF(x.x, x.y);
            } else if constexpr (std::is_same_v<T, glm::vec4>) {
                // Four numbers are a rectangle only if the target says so; otherwise they are a
                // colour. Two numbers likewise default to a point.
                if (target.id() == QMetaType::QRectF) return QRectF(x.x, x.y, x.z, x.w);
                return QColor::fromRgbF(x.r, x.g, x.b, x.a);
            } else {
                return QVariant::fromValue(x);
            }
        },
        value);
    // Brings plain values to the exact type, so an int 3 meant for a double becomes 3.0. A value
    // with no conversion is returned as it is, and an invalid or QVariant target asks for none.
    if (target.isValid() && target.id() != QMetaType::QVariant && out.metaType() != target &&
        out.canConvert(target))
        out.convert(target);
    return out;
}

}  // namespace brv
