#pragma once
// Lets GoogleTest print Qt's strings and rectangles in its failure messages.

#include <QRect>
#include <QString>
#include <ostream>

inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toStdString();
}
inline std::ostream& operator<<(std::ostream& os, const QRect& r) {
    return os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
