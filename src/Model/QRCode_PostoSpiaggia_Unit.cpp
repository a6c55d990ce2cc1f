/*
 * Makes and checks the signed text of a spot's QR code, and supplies the caption and image names
 * that go with it. The helper fills a data object from a spot, and the parser normalises its
 * fields, signs them with the time and writes them as lines. Parse collects the lines again,
 * recomputes the digest from the fields and compares. Writer and reader therefore depend on the
 * same normalising, field order and settings; the overloads without a settings argument load those
 * on each call. TQRCode_NomiUnici alone keeps state, the names already given out.
 */
#include "Model/QRCode_PostoSpiaggia_Unit.h"

#include <QStringList>

#include "Foundation/IniFile_Unit.h"
#include "Foundation/TServizioLog_Unit.h"
#include "Foundation/TCfgRepository_Unit.h"
#include "CryptographyAndDigitalSignature/TSignatureBaseClass_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString kDuplicato = u"_NOMEDUPLICATO_"_s;

QString Normalizza(const QString& a_text, int a_max) {
    // The order matters: the cut can leave a space at the end, which the second trim removes.
    // Normalising a result again thus changes nothing, and Parse relies on that when it compares
    // each field with its normalised form. An inner line feed would start a new line of the code,
    // so "Lido\nNord" becomes "Lido.Nord".
    QString s = a_text.trimmed();
    s.replace(u'\n', u'.');
    if (s.size() > a_max) s = s.left(a_max).trimmed();
    return s;
}

// Settings must be upper case, the default here; spot ids are accepted in either case, since
// GUID_Normalize keeps their letters as they are.
bool IsHex32(const QString& a_text, bool a_anyCase = false) {
    if (a_text.size() != 32) return false;
    for (QChar c : a_text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (a_anyCase && u >= u'a' && u <= u'f'))) return false;
    }
    return true;
}

// Each field is followed by a line feed, which no normalised field holds: no character can pass
// from one field to the next and keep the digest.
QString Messaggio(const TQRCode_PostoSpiaggia_Data& a_data, const QString& a_time, const TQRCode_PostoSpiaggia_Chiavi& a_k) {
    // The time is a parameter because the writer signs a time that the data object does not hold,
    // while ToHash passes TimeStampText. Changing the order of the fields here would make every
    // code already printed with this form unreadable.
    return a_k.Costante1 + u'\n' + a_data.GetNormalizedHost() + u'\n' + a_data.GetNormalizedLocation() + u'\n' +
           a_data.GetNormalizedDescription() + u'\n' + a_data.GetNormalizedCellId() + u'\n' + a_time + u'\n' + a_k.Costante2;
}

// The digest of the codes printed before the fields were separated: the fields joined with
// nothing between them.
QString MessaggioSenzaSeparatori(const TQRCode_PostoSpiaggia_Data& a_data, const QString& a_time,
                                 const TQRCode_PostoSpiaggia_Chiavi& a_k) {
    // Joined like this, a location "AB" with a description "C" reads the same as "A" with "BC",
    // which is why Parse tries this form only when both are empty.
    return a_k.Costante1 + a_data.GetNormalizedHost() + a_data.GetNormalizedLocation() + a_data.GetNormalizedDescription() +
           a_data.GetNormalizedCellId() + a_time + a_k.Costante2;
}

// Only the ASCII digits count, unlike QChar::isDigit, which also takes those of other scripts. An
// empty text is not a number.
bool IsDigits(const QString& a_text) {
    for (QChar c : a_text)
        if (c < u'0' || c > u'9') return false;
    return !a_text.isEmpty();
}

// A whole number of seconds above 0 of at most ten digits (the year 2286), checked before it is
// read as a number.
bool IsPositiveSeconds(const QString& a_text) { return a_text.size() <= 10 && IsDigits(a_text) && a_text.toLongLong() > 0; }
}  // namespace

QString TQRCode_PostoSpiaggia_Data::GetNormalizedHost() const { return Normalizza(Host, 30); }
QString TQRCode_PostoSpiaggia_Data::GetNormalizedLocation() const { return Normalizza(Location, 20); }
QString TQRCode_PostoSpiaggia_Data::GetNormalizedDescription() const { return Normalizza(Description, 30); }
QString TQRCode_PostoSpiaggia_Data::GetNormalizedCellId() const { return GUID_Normalize(CellId); }

// The answer is true even when the text has the wrong length and CellId ends up empty. Parse
// ignores it and finds such an id later, when IsHex32 fails.
bool TQRCode_PostoSpiaggia_Data::SetNormalizedCellId(const QString& a_text) {
    CellId = GUID_Restore(a_text);
    return true;
}

void TQRCode_PostoSpiaggia_Data::Clear() {
    Host.clear();
    Location.clear();
    Description.clear();
    CellId.clear();
    TimeStampText.clear();
}

QString TQRCode_PostoSpiaggia_Data::GUID_Normalize(const QString& a_text) {
    QString s = a_text.trimmed();
    s.remove(u'{');
    s.remove(u'-');
    s.remove(u'}');
    return s;
}

// Only the length is checked here, not the characters. The pieces start at 0, 8, 12, 16 and 20,
// and GUID_Normalize turns a restored hexadecimal id back into the same 32 characters.
QString TQRCode_PostoSpiaggia_Data::GUID_Restore(const QString& a_text) {
    if (a_text.size() != 32) return QString();
    return u'{' + a_text.mid(0, 8) + u'-' + a_text.mid(8, 4) + u'-' + a_text.mid(12, 4) + u'-' + a_text.mid(16, 4) +
           u'-' + a_text.mid(20, 12) + u'}';
}

// The values go in by position: Costante1, Costante2, Chiave. Where an installation relies on
// these defaults, changing one makes its printed codes fail the digest check.
TQRCode_PostoSpiaggia_Chiavi TQRCode_PostoSpiaggia_Chiavi::Predefinite() {
    return {u"7C1E9A4B02D85F36E9B17A0C4D62F38E"_s, u"B45F0E2A97C3168DD0A6E4B1F5927C38"_s,
            u"2E8D4A61C0F9B37E5A1D86C4F03B92E7"_s};
}

QString TQRCode_PostoSpiaggia_Chiavi::Sezione() { return u"QRCodePostiSpiaggia"_s; }

TQRCode_PostoSpiaggia_Chiavi TQRCode_PostoSpiaggia_Chiavi::Leggi() {
    // Starting from the defaults lets each setting be replaced on its own: a malformed one keeps
    // its default while the other two are still taken from the file.
    TQRCode_PostoSpiaggia_Chiavi k = Predefinite();
    try {
        const TIniFile ini(TCfgRepository::GetFilePathAndName());
        auto leggi = [&](const QString& a_nome, QString& a_valore) {
            const QString v = ini.ReadString(Sezione(), a_nome, QString()).trimmed();
            // A blank setting counts as not set and falls back without a log line; only a filled
            // but malformed one is reported.
            if (v.isEmpty()) return;
            if (IsHex32(v))
                a_valore = v;
            else  // the value itself is never written to the log
                TServizioLog::Writeln(u"[QRCodePostiSpiaggia] \"%1\" is not 32 upper-case hexadecimal digits: the default is used."_s.arg(a_nome));
        };
        leggi(u"Costante1"_s, k.Costante1);
        leggi(u"Costante2"_s, k.Costante2);
        leggi(u"Chiave"_s, k.Chiave);
    } catch (const std::exception&) {
        TServizioLog::Writeln(u"[QRCodePostiSpiaggia] The settings file cannot be read: the defaults are used."_s);
    }
    return k;
}

QString TQRCode_PostoSpiaggia_Parser::CreateContentData(const TQRCode_PostoSpiaggia_Data& a_data) {
    return CreateContentData(a_data, TQRCode_PostoSpiaggia_Chiavi::Leggi(), NowAsUnixTimeText_UTC().toLongLong());
}

QString TQRCode_PostoSpiaggia_Parser::CreateContentData(const TQRCode_PostoSpiaggia_Data& a_data,
                                                        const TQRCode_PostoSpiaggia_Chiavi& a_chiavi, int64_t a_unixSeconds) {
    // The same text goes into the digest and the "T:" line. The reader signs the characters it
    // finds there, so the two must match exactly.
    const QString t = QString::number(a_unixSeconds);
    const QString h = Signature_HMAC_Base64(Messaggio(a_data, t, a_chiavi), a_chiavi.Chiave);
    QString s;
    s.reserve(160);
    s += u"CALVEXA\n"_s;
    s += u"HOST:"_s + a_data.GetNormalizedHost() + u'\n';
    s += u"LOCATION:"_s + a_data.GetNormalizedLocation() + u'\n';
    s += u"DESCR:"_s + a_data.GetNormalizedDescription() + u'\n';
    s += u"S:"_s + a_data.GetNormalizedCellId() + u'\n';
    s += u"T:"_s + t + u'\n';
    s += u"H:"_s + h + u'\n';
    s += u"END\n"_s;
    return s;
}

QString TQRCode_PostoSpiaggia_Parser::ToHash(const TQRCode_PostoSpiaggia_Data& a_data) {
    return ToHash(a_data, TQRCode_PostoSpiaggia_Chiavi::Leggi());
}

// TimeStampText must already be set. It is signed as text, so "0123" and "123" give different
// digests.
QString TQRCode_PostoSpiaggia_Parser::ToHash(const TQRCode_PostoSpiaggia_Data& a_data, const TQRCode_PostoSpiaggia_Chiavi& a_chiavi) {
    return Signature_HMAC_Base64(Messaggio(a_data, a_data.TimeStampText, a_chiavi), a_chiavi.Chiave);
}

bool TQRCode_PostoSpiaggia_Parser::Parse(const QString& a_text, TQRCode_PostoSpiaggia_Data* a_data) {
    return Parse(a_text, a_data, TQRCode_PostoSpiaggia_Chiavi::Leggi());
}

bool TQRCode_PostoSpiaggia_Parser::Parse(const QString& a_text, TQRCode_PostoSpiaggia_Data* a_data,
                                         const TQRCode_PostoSpiaggia_Chiavi& a_chiavi) {
    if (!a_data || !a_text.startsWith(u"CALVEXA"_s)) return false;
    // Cleared only once the start of the text fits. From here on a false answer can leave some
    // fields filled, so the data counts only when the answer is true.
    a_data->Clear();
    // The positions are the case numbers of the switch below and the slots of conteggi, so the
    // three must change together. No prefix is the beginning of another, so a line can match only
    // one of them.
    static const QString kPrefissi[] = {u"CALVEXA"_s, u"END"_s, u"HOST:"_s, u"LOCATION:"_s,
                                        u"DESCR:"_s,  u"S:"_s,  u"T:"_s,    u"H:"_s};
    int conteggi[8] = {};
    bool cattiva = false;
    QString hash;
    const QStringList righe = a_text.split(u'\n', Qt::SkipEmptyParts);
    for (const QString& riga : righe) {
        if (riga.trimmed().isEmpty()) continue;
        for (int i = 0; i < 8; ++i) {
            // The line is compared untrimmed: one with a leading space matches no prefix and is
            // passed over, as is any unknown line.
            if (!riga.startsWith(kPrefissi[i])) continue;
            ++conteggi[i];
            const QString v = riga.mid(kPrefissi[i].size()).trimmed();
            switch (i) {
                case 2: a_data->Host = v; break;
                case 3: a_data->Location = v; break;
                case 4: a_data->Description = v; break;
                case 5: (void)a_data->SetNormalizedCellId(v); break;
                case 6:
                    a_data->TimeStampText = v;
                    // Only noted here; the answer is given after the loop, once all lines have
                    // been counted.
                    if (!IsPositiveSeconds(v)) cattiva = true;
                    break;
                case 7:
                    hash = v;
                    if (v.isEmpty()) cattiva = true;
                    break;
                default: break;
            }
            break;
        }
    }
    // Each of the eight lines must occur exactly once. A second "HOST:" would have overwritten the
    // first, and a missing line would leave its field empty. The order of the lines after the
    // first is not checked.
    for (int c : conteggi)
        if (c != 1) return false;
    if (cattiva) return false;
    // Each field in the form the writer gives it: normalised, the spot id as 32 hexadecimal digits.
    if (a_data->Host != a_data->GetNormalizedHost() || a_data->Location != a_data->GetNormalizedLocation() ||
        a_data->Description != a_data->GetNormalizedDescription() || !IsHex32(a_data->GetNormalizedCellId(), true))
        return false;
    // The digest is recomputed from the fields just read, so one changed character in the name, id
    // or time gives a different result.
    if (hash == ToHash(*a_data, a_chiavi)) return true;
    // A code printed before the fields were separated still reads where nothing can have moved
    // between its fields: the form this program wrote, no location or description, the spot id
    // of 32 digits and a time of 10 after the name of the establishment.
    if (!a_data->Location.isEmpty() || !a_data->Description.isEmpty() || a_data->TimeStampText.size() != 10) return false;
    return hash == Signature_HMAC_Base64(MessaggioSenzaSeparatori(*a_data, a_data->TimeStampText, a_chiavi), a_chiavi.Chiave);
}

QString TQRCode_PostoSpiaggia_Helper::GetQRCodeRawText(const TCellaNelSettore* a_cella,
                                                       const TQRCode_Draw_PostiSpiaggia_Personalizzazione& a_p) {
    return GetQRCodeRawText(a_cella, a_p, TQRCode_PostoSpiaggia_Chiavi::Leggi());
}

QString TQRCode_PostoSpiaggia_Helper::GetQRCodeRawText(const TCellaNelSettore* a_cella,
                                                       const TQRCode_Draw_PostiSpiaggia_Personalizzazione& a_p,
                                                       const TQRCode_PostoSpiaggia_Chiavi& a_chiavi) {
    TQRCode_PostoSpiaggia_Data d;
    d.Host = a_p.NomeDelLido;
    // Without a cell the id stays empty; the text is still made, but Parse does not accept it.
    if (a_cella) d.CellId = a_cella->CellaId;
    return TQRCode_PostoSpiaggia_Parser::CreateContentData(d, a_chiavi, NowAsUnixTimeText_UTC().toLongLong());
}

QString TQRCode_PostoSpiaggia_Helper::GetQRCodeReadableText(const TCellaNelSettore* a_cella,
                                                            const TQRCode_Draw_PostiSpiaggia_Personalizzazione& a_p) {
    if (!a_p.EmettiTestoInBasso || !a_cella) return QString();
    // The first usable value wins: with an empty Codice, NumeroNelSettore 0 and Numero 12 the
    // caption is "12". With none of them it is empty.
    if (!a_cella->Codice.isEmpty()) return a_cella->Codice;
    if (a_cella->NumeroNelSettore > 0) return QString::number(a_cella->NumeroNelSettore);
    if (a_cella->Numero > 0) return QString::number(a_cella->Numero);
    return QString();
}

QString TQRCode_PostoSpiaggia_Helper::ToFileName(const TCellaNelSettore* a_cella) {
    if (!a_cella) return QString();
    // Two spots can share kind, code and number, so the result is not unique by itself;
    // TQRCode_NomiUnici::RendiUnico settles that.
    QString s = TIconeAreaHelper::Insieme_to_TipoDisplayText(a_cella->TipoCella);
    s += u'_';
    s += a_cella->Codice.isEmpty() ? u"SENZACODICE"_s : a_cella->Codice;
    s += u'_';
    if (a_cella->NumeroNelSettore > 0)
        s += QString::number(a_cella->NumeroNelSettore);
    else if (a_cella->Numero > 0)
        s += QString::number(a_cella->Numero);
    else
        s += u"SENZANUMERO"_s;
    return s;
}

QString TQRCode_PostoSpiaggia_Helper::CreateUniqueFileName(const QString& a_name, int a_counter) {
    // Cutting at the marker keeps suffixes from piling up: "X_NOMEDUPLICATO_1" with counter 2
    // gives "X_NOMEDUPLICATO_2".
    const qsizetype p = a_name.indexOf(kDuplicato);
    return (p < 0 ? a_name : a_name.left(p)) + kDuplicato + QString::number(a_counter);
}

// Both ends of each range are included: 601 and 604 get no code, 600 and 605 do. A kind not listed
// here gets one, so a new kind without a code has to be added.
bool TQRCode_PostoSpiaggia_Helper::GetsCode(int32_t a_t) {
    if (a_t >= 601 && a_t <= 604) return false;
    if (a_t >= 651 && a_t <= 654) return false;
    if (a_t == 751 || a_t == 752 || a_t == 761) return false;
    if (a_t >= 771 && a_t <= 774) return false;
    return true;
}

QString TQRCode_NomiUnici::RendiUnico(const QString& a_name) {
    QString n = a_name;
    // Each try starts from a_name, not from the last candidate. "A", "a", "A" in turn give "A",
    // "a_NOMEDUPLICATO_1" and "A_NOMEDUPLICATO_2": the comparison ignores case, while the returned
    // name keeps its own.
    for (int i = 1; FUsati.contains(n.toLower()); ++i) n = TQRCode_PostoSpiaggia_Helper::CreateUniqueFileName(a_name, i);
    FUsati.insert(n.toLower());
    return n;
}

// Needed before the same object serves another list, or the names of the earlier one still count
// as taken.
void TQRCode_NomiUnici::Clear() { FUsati.clear(); }
