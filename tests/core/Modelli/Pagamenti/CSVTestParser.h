#pragma once
// A small CSV reader for the tests: fields in double quotes (a doubled quote inside stands for
// one), a chosen separator, and lines ended by LF or CR LF. It knows nothing of the exporters.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace csv_test {

// False when a quote is left open or a field does not start with one.
inline bool Leggi(const QString& a_text, QChar a_sep, QList<QStringList>& a_rows) {
    a_rows.clear();
    QStringList row;
    QString field;
    int i = 0;
    const int n = int(a_text.size());
    while (i < n) {
        if (a_text[i] != u'"') return false;
        ++i;
        field.clear();
        for (;;) {
            if (i >= n) return false;
            if (a_text[i] == u'"') {
                if (i + 1 < n && a_text[i + 1] == u'"') {
                    field += u'"';
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            field += a_text[i++];
        }
        row << field;
        if (i < n && a_text[i] == a_sep) {
            ++i;
            continue;
        }
        if (i < n && a_text[i] == u'\r') ++i;
        if (i < n && a_text[i] == u'\n') {
            ++i;
            a_rows << row;
            row.clear();
            continue;
        }
        if (i >= n) {
            a_rows << row;
            row.clear();
            break;
        }
        return false;
    }
    return row.isEmpty();
}

inline QString DaUtf16Le(const QByteArray& a_bytes) {
    QString out;
    for (int i = 0; i + 1 < a_bytes.size(); i += 2)
        out += QChar(char16_t(uint8_t(a_bytes[i]) | (uint16_t(uint8_t(a_bytes[i + 1])) << 8)));
    return out;
}

}  // namespace csv_test
