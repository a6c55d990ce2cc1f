/*
 * Walks the byte array with a single index and appends one readable item per command, so a test
 * can compare a whole stream with a short string. Printable bytes collect in a buffer that is
 * flushed before a command or line break, which keeps the items in stream order. Small lambdas
 * share the result and do the checking: a failed check stores its message and clears Ok, and that
 * ends the main loop. Items decoded before the failure are kept.
 */
#pragma once
// A test-only ESC/POS reader written from the printer's command reference: it splits a byte
// stream into commands and text runs, checks every length field and fixed parameter, and fails
// on any byte it cannot place. Items read as "ESC a 1", "ESC ! 0x30", "GS ( L fn 0x45 48 48 1 1",
// "GS 8 L raster 48x100 data 4800", "T:text", "LF", "CR".

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <set>

namespace escpos_test {

// Ok starts true, so empty input decodes successfully with no items. Error has a value only once
// Ok is false.
struct TDecoded {
    bool Ok = true;
    QString Error;
    QStringList Items;
    QString Joined() const { return Items.join(u'|'); }
};

inline TDecoded Decode(const QByteArray& a_bytes) {
    TDecoded d;
    const int n = int(a_bytes.size());
    // The cast matters because char may be signed: 0x92 would otherwise compare as a negative
    // number. There is no bounds check here, so callers use need first.
    auto at = [&](int i) { return uint8_t(a_bytes[i]); };
    // A later call overwrites the message of an earlier one. Callers whose condition may already
    // have failed inside need or oneOf therefore test d.Ok before calling this. An index at the
    // end of the data is allowed and prints as 0.
    auto fail = [&](int i, const QString& why) {
        d.Ok = false;
        d.Error = QStringLiteral("byte %1 (0x%2): %3").arg(i).arg(i < n ? at(i) : 0, 2, 16, QLatin1Char('0')).arg(why);
    };
    // The count includes the byte at i. For a two-byte "ESC t", need(0, 3) compares 3 with 2 and
    // fails.
    auto need = [&](int i, int count) {
        if (i + count > n) {
            fail(i, QStringLiteral("command cut short"));
            return false;
        }
        return true;
    };
    // Reads the byte at i without checking the size, so need has to come before it in the same
    // condition.
    auto oneOf = [&](int i, std::set<int> allowed, const char* what) {
        if (!allowed.count(at(i))) {
            fail(i, QStringLiteral("bad parameter of %1").arg(QLatin1String(what)));
            return false;
        }
        return true;
    };
    QByteArray text;
    // Latin-1 turns each byte into one character, whatever code table the stream has selected. The
    // euro sent as D5 in table 19 therefore reads here as "Õ".
    auto flush = [&] {
        if (!text.isEmpty()) d.Items << QStringLiteral("T:") + QString::fromLatin1(text);
        text.clear();
    };
    int i = 0;
    // A failed branch leaves i where it was, so clearing Ok is what stops the loop. A new command
    // must either advance i by its full length or call fail, or the loop would never end.
    while (i < n && d.Ok) {
        const uint8_t b = at(i);
        if (b == 0x0A || b == 0x0D) {
            flush();
            d.Items << (b == 0x0A ? QStringLiteral("LF") : QStringLiteral("CR"));
            ++i;
            continue;
        }
        // Bytes from 0x80 up are text, since code tables place their letters there. DEL is
        // excluded and ends in the failure at the bottom of the loop.
        if (b >= 0x20 && b != 0x7F) {
            text.append(char(b));
            ++i;
            continue;
        }
        // Text before the command is stored first, so it is also kept when that command turns out
        // to be malformed.
        flush();
        if (b == 0x1B) {  // ESC
            // This break leaves the main loop. Inside the switch below, a break leaves only the
            // switch, and the loop condition then sees the cleared Ok.
            if (!need(i, 2)) break;
            const uint8_t c = at(i + 1);
            switch (c) {
                case 0x40: d.Items << QStringLiteral("ESC @"); i += 2; break;
                case 0x74:
                    if (!need(i, 3)) break;
                    d.Items << QStringLiteral("ESC t %1").arg(at(i + 2));
                    i += 3;
                    break;
                case 0x52:
                    if (!need(i, 3) || !oneOf(i + 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, "ESC R")) break;
                    d.Items << QStringLiteral("ESC R %1").arg(at(i + 2));
                    i += 3;
                    break;
                case 0x4D:
                    if (!need(i, 3) || !oneOf(i + 2, {0, 1, 0x30, 0x31}, "ESC M")) break;
                    // The parameter may be a number or an ASCII digit. Masking gives both one
                    // spelling: 0x31 and 1 read as "ESC M 1".
                    d.Items << QStringLiteral("ESC M %1").arg(at(i + 2) & 1);
                    i += 3;
                    break;
                case 0x61:
                    if (!need(i, 3) || !oneOf(i + 2, {0, 1, 2, 0x30, 0x31, 0x32}, "ESC a")) break;
                    // Same folding with two bits: 0x32 & 3 is 2.
                    d.Items << QStringLiteral("ESC a %1").arg(at(i + 2) & 3);
                    i += 3;
                    break;
                // These three commands share one layout, an on/off byte after the letter, and the
                // letter itself is printed from c.
                case 0x45:
                case 0x47:
                case 0x2D:
                    if (!need(i, 3) || !oneOf(i + 2, {0, 1}, "ESC E/G/-")) break;
                    d.Items << QStringLiteral("ESC %1 %2").arg(QChar(char16_t(c))).arg(at(i + 2));
                    i += 3;
                    break;
                case 0x21:
                    if (!need(i, 3)) break;
                    d.Items << QStringLiteral("ESC ! 0x%1").arg(at(i + 2), 2, 16, QLatin1Char('0'));
                    i += 3;
                    break;
                case 0x70:
                    if (!need(i, 5) || !oneOf(i + 2, {0, 1, 0x30, 0x31}, "ESC p")) break;
                    d.Items << QStringLiteral("ESC p %1 %2 %3").arg(at(i + 2) & 1).arg(at(i + 3)).arg(at(i + 4));
                    i += 5;
                    break;
                case 0x64:
                    if (!need(i, 3)) break;
                    d.Items << QStringLiteral("ESC d %1").arg(at(i + 2));
                    i += 3;
                    break;
                case 0x28: {  // ESC ( A
                    // If need fails, the short-circuit keeps at(i + 2) from being read, and the
                    // d.Ok test keeps the "cut short" message.
                    if (!need(i, 5) || at(i + 2) != 0x41) {
                        if (d.Ok) fail(i, QStringLiteral("unknown ESC ("));
                        break;
                    }
                    // The length is stored low byte first and counts the bytes after the field
                    // itself. With 04 00 the command takes 5 + 4 = 9 bytes.
                    const int len = at(i + 3) + 256 * at(i + 4);
                    // A length of zero passes need, so it is refused separately before the
                    // function byte is read.
                    if (!need(i + 5, len) || len < 1) {
                        if (d.Ok) fail(i, QStringLiteral("ESC ( A length"));
                        break;
                    }
                    const uint8_t fn = at(i + 5);
                    // A function is valid only with its own length, so a miscounted length is
                    // caught here and not as garbage in the next command.
                    if (!((fn == 0x30 && len == 4) || (fn == 0x61 && len == 3))) {
                        fail(i, QStringLiteral("ESC ( A function and length"));
                        break;
                    }
                    QStringList p;
                    for (int k = 1; k < len; ++k) p << QString::number(at(i + 5 + k));
                    d.Items << QStringLiteral("ESC ( A fn 0x%1 %2").arg(fn, 2, 16, QLatin1Char('0')).arg(p.join(u' '));
                    i += 5 + len;
                    break;
                }
                default: fail(i, QStringLiteral("unknown ESC command"));
            }
            continue;
        }
        if (b == 0x1D) {  // GS
            if (!need(i, 2)) break;
            const uint8_t c = at(i + 1);
            switch (c) {
                case 0x42:
                    if (!need(i, 3) || !oneOf(i + 2, {0, 1}, "GS B")) break;
                    d.Items << QStringLiteral("GS B %1").arg(at(i + 2));
                    i += 3;
                    break;
                case 0x56:
                    if (!need(i, 3)) break;
                    // These two cutting modes carry an additional feed byte, so the command takes
                    // four bytes; the other modes end after three.
                    if (at(i + 2) == 0x41 || at(i + 2) == 0x42) {
                        if (!need(i, 4)) break;
                        d.Items << QStringLiteral("GS V %1 %2").arg(at(i + 2)).arg(at(i + 3));
                        i += 4;
                    } else if (oneOf(i + 2, {0, 1, 0x30, 0x31}, "GS V")) {
                        d.Items << QStringLiteral("GS V %1").arg(at(i + 2));
                        i += 3;
                    }
                    break;
                case 0x72:
                    if (!need(i, 3) || !oneOf(i + 2, {1, 2, 4, 0x31, 0x32, 0x34}, "GS r")) break;
                    d.Items << QStringLiteral("GS r %1").arg(at(i + 2));
                    i += 3;
                    break;
                case 0x49:
                    if (!need(i, 3) || !oneOf(i + 2, {1, 2, 3, 35, 65, 66, 67, 68, 69}, "GS I")) break;
                    d.Items << QStringLiteral("GS I %1").arg(at(i + 2));
                    i += 3;
                    break;
                case 0x61:
                    if (!need(i, 3)) break;
                    d.Items << QStringLiteral("GS a 0x%1").arg(at(i + 2), 2, 16, QLatin1Char('0'));
                    i += 3;
                    break;
                case 0x28: {  // GS ( L and GS ( D
                    if (!need(i, 5)) break;
                    const uint8_t kind = at(i + 2);
                    const int len = at(i + 3) + 256 * at(i + 4);
                    // The payload is checked before the kind is examined, so the branches below
                    // may read anything within len.
                    if (!need(i + 5, len)) break;
                    if (kind == 0x4C) {
                        if (len < 2 || at(i + 5) != 0x30) {
                            fail(i, QStringLiteral("GS ( L m"));
                            break;
                        }
                        const uint8_t fn = at(i + 6);
                        // Pairs of function and total length. A match also guarantees the reads
                        // below: length 6 covers the bytes up to i + 10, which function 0x45 uses.
                        const std::set<std::pair<int, int>> known = {{0x31, 4}, {0x32, 2}, {0x45, 6}};
                        if (!known.count({fn, len})) {
                            fail(i, QStringLiteral("GS ( L function and length"));
                            break;
                        }
                        // The density is sent twice and both bytes must agree: 32 32 passes, 32 33
                        // does not.
                        if (fn == 0x31 && (!oneOf(i + 7, {0x32, 0x33}, "GS ( L density") || at(i + 7) != at(i + 8))) {
                            if (d.Ok) fail(i, QStringLiteral("GS ( L density pair"));
                            break;
                        }
                        // The two key characters must be printable ASCII, 32 to 126, and both
                        // scales must be 1 or 2.
                        if (fn == 0x45 && (at(i + 7) < 32 || at(i + 7) > 126 || at(i + 8) < 32 || at(i + 8) > 126 ||
                                           !oneOf(i + 9, {1, 2}, "GS ( L scale") || !oneOf(i + 10, {1, 2}, "GS ( L scale"))) {
                            if (d.Ok) fail(i, QStringLiteral("GS ( L key codes"));
                            break;
                        }
                        QStringList p;
                        for (int k = 2; k < len; ++k) p << QString::number(at(i + 5 + k));
                        // Function 0x32 has no parameters, so the separating space is added only
                        // when there are some.
                        d.Items << QStringLiteral("GS ( L fn 0x%1%2").arg(fn, 2, 16, QLatin1Char('0')).arg(p.isEmpty() ? QString() : QStringLiteral(" ") + p.join(u' '));
                        i += 5 + len;
                    } else if (kind == 0x44) {
                        // One fixed byte is followed by pairs, so the length must be odd and at
                        // least 3. A length of 11 means five pairs.
                        if (len < 3 || (len - 1) % 2 != 0) {
                            fail(i, QStringLiteral("GS ( D length is not 1 + 2k"));
                            break;
                        }
                        if (at(i + 5) != 0x14) {
                            fail(i + 5, QStringLiteral("GS ( D m is not 20"));
                            break;
                        }
                        QStringList p;
                        for (int k = 1; k < len; k += 2) {
                            if (!oneOf(i + 5 + k, {1, 2, 3, 7, 8}, "GS ( D function") || !oneOf(i + 6 + k, {0, 1}, "GS ( D switch")) break;
                            p << QStringLiteral("%1=%2").arg(at(i + 5 + k)).arg(at(i + 6 + k));
                        }
                        // The break in the loop above leaves only that loop, so this test prevents
                        // a half-read list from being stored as an item.
                        if (!d.Ok) break;
                        d.Items << QStringLiteral("GS ( D ") + p.join(u' ');
                        i += 5 + len;
                    } else {
                        fail(i, QStringLiteral("unknown GS ("));
                    }
                    break;
                }
                case 0x38: {  // GS 8 L
                    // 17 is the 7-byte header, including the four length bytes, plus the ten fixed
                    // parameters.
                    if (!need(i, 17) || at(i + 2) != 0x4C) {
                        if (d.Ok) fail(i, QStringLiteral("unknown GS 8"));
                        break;
                    }
                    // The bytes are widened before shifting and joined low byte first: CA 12 00 00
                    // gives 0x12CA, 4810. The value covers the ten parameters and the image data.
                    const uint32_t p = uint32_t(at(i + 3)) | uint32_t(at(i + 4)) << 8 | uint32_t(at(i + 5)) << 16 | uint32_t(at(i + 6)) << 24;
                    if (p < 10 || !need(i + 7, int(p))) {
                        if (d.Ok) fail(i, QStringLiteral("GS 8 L length beyond the data"));
                        break;
                    }
                    if (at(i + 7) != 0x30 || !oneOf(i + 8, {0x70, 0x71}, "GS 8 L fn") || at(i + 9) != 0x30 ||
                        !oneOf(i + 10, {1, 2}, "GS 8 L bx") || !oneOf(i + 11, {1, 2}, "GS 8 L by") ||
                        !oneOf(i + 12, {0x31, 0x32, 0x33, 0x34}, "GS 8 L colour")) {
                        if (d.Ok) fail(i, QStringLiteral("GS 8 L fixed parameters"));
                        break;
                    }
                    const int x = at(i + 13) + 256 * at(i + 14), y = at(i + 15) + 256 * at(i + 16);
                    const int data = int(p) - 10;
                    // Rows are rounded up to whole bytes before multiplying: 384 x 100 gives 48 *
                    // 100 = 4800, and a width of 10 takes 2 bytes per row. The comparison applies
                    // to raster data only, not to the column format.
                    if (at(i + 8) == 0x70 && data != (x + 7) / 8 * y) {
                        fail(i, QStringLiteral("GS 8 L raster size %1x%2 against %3 data bytes").arg(x).arg(y).arg(data));
                        break;
                    }
                    d.Items << QStringLiteral("GS 8 L %1 %2x%3 data %4")
                                   .arg(at(i + 8) == 0x70 ? QStringLiteral("raster") : QStringLiteral("column"))
                                   .arg(x)
                                   .arg(y)
                                   .arg(data);
                    // The image data is skipped by length and never interpreted, so a 1B or 10
                    // among the pixels does not start a command.
                    i += 7 + int(p);
                    break;
                }
                default: fail(i, QStringLiteral("unknown GS command"));
            }
            continue;
        }
        if (b == 0x10) {  // DLE
            if (!need(i, 3)) break;
            const uint8_t c = at(i + 1);
            // A bad parameter clears Ok inside oneOf. The d.Ok tests in the later branches then
            // prevent the more specific message from being replaced by "unknown DLE command".
            if (c == 0x04 && oneOf(i + 2, {1, 2, 3, 4}, "DLE EOT")) {
                d.Items << QStringLiteral("DLE EOT %1").arg(at(i + 2));
                i += 3;
            } else if (c == 0x05 && d.Ok && oneOf(i + 2, {1, 2}, "DLE ENQ")) {
                d.Items << QStringLiteral("DLE ENQ %1").arg(at(i + 2));
                i += 3;
            } else if (c == 0x14 && d.Ok) {
                // There is no switch here, so the break leaves the main loop directly.
                if (!need(i, 5) || !oneOf(i + 2, {1}, "DLE DC4 fn") || !oneOf(i + 3, {0, 1}, "DLE DC4 m") ||
                    !oneOf(i + 4, {1, 2, 3, 4, 5, 6, 7, 8}, "DLE DC4 t"))
                    break;
                d.Items << QStringLiteral("DLE DC4 1 %1 %2").arg(at(i + 3)).arg(at(i + 4));
                i += 5;
            } else if (d.Ok) {
                fail(i, QStringLiteral("unknown DLE command"));
            }
            continue;
        }
        // Reached by DEL and by control bytes other than LF, CR, ESC, GS and DLE. A tab in the
        // stream, for example, is an error.
        fail(i, QStringLiteral("a control byte that no command starts"));
    }
    // Text at the end of the stream has no following command to trigger a flush.
    flush();
    return d;
}

}  // namespace escpos_test
