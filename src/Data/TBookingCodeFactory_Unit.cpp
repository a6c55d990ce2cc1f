/*
 * Builds booking codes section by section from a definition, taking numbers and random parts from
 * a repository and device and operator codes from environment data that the caller gathers first.
 * The local repository takes its progressive number from the embedded database and keeps its
 * random codes in an append-only register file; the demo one uses a counter in memory. Two
 * separate locks guard the process-wide state: one the installed device reader, the other the
 * register. When the sections are done, the generator drops separators left hanging before empty
 * final sections.
 */
#include "Data/TBookingCodeFactory_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <mutex>
#include <utility>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TBookingCodeDefinition_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Data/TRepository_PO_Codice_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Guards g_deviceAuthReader alone, which one thread may install while another is building
// environment data.
std::mutex g_linkLock;
TBookingCode_ServerLink::TDeviceAuthReader g_deviceAuthReader;

// The register of random codes is read and appended by one generation at a time.
std::mutex g_registerLock;

// Bounds the draws for one random section: without a limit, a repository that reports every
// candidate as used would keep CreateCode looping forever.
constexpr int kRandomTries = 20;

// Each character is an independent draw, since bounded(n) gives 0 to n-1 and so stays a valid
// index. The alphabet must not be empty; the three callers pass fixed ones.
QString RandomString(const QString& a_alphabet, int32_t a_len) {
    QString out;
    if (a_len <= 0) return out;
    out.reserve(a_len);
    QRandomGenerator* rng = QRandomGenerator::system();
    for (int32_t i = 0; i < a_len; ++i) out.append(a_alphabet.at(qsizetype(rng->bounded(quint32(a_alphabet.size())))));
    return out;
}

// The quotes are part of what is stored and searched, so only a whole code matches: looking for
// "123456" with its quotes does not find "1234567". Storing and searching must both go through
// here, or recorded codes would no longer be found.
QString QuotedCode(const QString& a_code) {
    return QLatin1Char('"') + QString(a_code).replace(u"\""_s, u"\"\""_s) + QLatin1Char('"');
}

// Appends the code to the register, made with its header when missing; failures are swallowed.
void RecordCode(const QString& a_path, const QString& a_code) {
    // Takes no lock itself: CheckRandomCode calls it with g_registerLock held, and locking that
    // non-recursive mutex again here would deadlock.
    try {
        QByteArray bytes;
        // The byte-order mark and header go in only when the file is created. Later calls append
        // the quoted code directly after the previous one, with no separator.
        if (!QFileInfo::exists(a_path)) {
            (void)QDir().mkpath(QFileInfo(a_path).absolutePath());
            bytes = QByteArray("\xEF\xBB\xBF") +
                    Format(u"<table type=\"bookingCode\" created=\"%s\">"_s, {DateTimeToStr(TClock::Now())}).toUtf8();
        }
        bytes += QuotedCode(a_code).toUtf8();
        QFile f(a_path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
        (void)f.write(bytes);
    } catch (...) {
    }
}

// The embedded database's counter after the operation; -1 when it cannot be read.
int64_t EmbeddedSequentialNumber(TBookingCode_EmbeddedRepository_CreateCodeOperation a_operation) {
    // An empty code text is the failure signal, not the number, which would still be 0. The 0
    // passed as the value fills a parameter that only the Set operation gives a real number.
    int32_t number = 0;
    QString deviceCode;
    const QString code = TRepository_PO_Codice::CreaNuovoCodice(a_operation, 0, number, deviceCode);
    return code.isEmpty() ? -1 : number;
}

// A length outside 6 to 12 becomes 6 rather than the nearest bound: 5 gives 6, and 13 also gives
// 6, while 12 stays 12.
int32_t EffectiveLength(int32_t a_length) { return (a_length >= 6 && a_length <= 12) ? a_length : 6; }

// Keeps the last digits of the year, padded with zeros so the width holds: 2026 gives "6", "26" or
// "026" for lengths 1, 2 and 3. Any other length, 0 included, gives "2026".
QString YearText(int a_year, int32_t a_length) {
    switch (a_length) {
        case 1:
            return QString::number(a_year % 10);
        case 2:
            return QString::number(a_year % 100).rightJustified(2, QLatin1Char('0'));
        case 3:
            return QString::number(a_year % 1000).rightJustified(3, QLatin1Char('0'));
        default:
            return QString::number(a_year).rightJustified(4, QLatin1Char('0'));
    }
}

// Length 1 leaves the month unpadded, so July is "7" but October "10" and the code's width varies;
// length 2 gives "07". Length 3 uses the short month name and any other length the full one.
QString MonthText(TDateTime a_now, int32_t a_length) {
    const int month = DateTimeCore::MonthOf(a_now);
    switch (a_length) {
        case 1:
            return QString::number(month);
        case 2:
            return QString::number(month).rightJustified(2, QLatin1Char('0'));
        case 3:
            return FormatDateTime(u"mmm"_s, a_now);
        default:
            return FormatDateTime(u"mmmm"_s, a_now);
    }
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Environment

void TBookingCode_ServerLink::SetDeviceAuthReader(TDeviceAuthReader AReader) {
    std::lock_guard<std::mutex> lock(g_linkLock);
    g_deviceAuthReader = std::move(AReader);
}

bool TBookingCode_ServerLink::ReadDeviceAuth(QString& ADeviceId, QString& ADeviceBookingCode) {
    ADeviceId.clear();
    ADeviceBookingCode.clear();
    TDeviceAuthReader reader;
    {
        // Only the copy is made under the lock. The reader then runs unlocked, so it can take its
        // time or call SetDeviceAuthReader without blocking on this mutex.
        std::lock_guard<std::mutex> lock(g_linkLock);
        reader = g_deviceAuthReader;
    }
    if (!reader) return false;
    try {
        return reader(ADeviceId, ADeviceBookingCode);
    } catch (...) {
        // The reader may have filled one of the two before raising, so both are emptied again.
        ADeviceId.clear();
        ADeviceBookingCode.clear();
        return false;
    }
}

TCreateBookingCode_EnvironmentData TCreateBookingCode_EnvironmentDataFactory::CreateClient() {
    TCreateBookingCode_EnvironmentData data;
    QString deviceId, deviceCode;
    // Without a readable authorisation, or a valid last login below, the fields stay empty. Their
    // sections then add nothing to the code, which CreateCode handles at its end.
    if (TBookingCode_ServerLink::ReadDeviceAuth(deviceId, deviceCode)) {
        data.DeviceId = deviceId;
        data.DeviceCode = deviceCode;
    }
    const TPassword_Controller* pc = TPassword_Controller::Instance();
    if (pc && pc->UltimoAccesso_Valido()) {
        data.OperatorId = pc->UltimoAccesso_UserId();
        data.OperatorCode = pc->UltimoAccesso_CodicePO();
    }
    return data;
}

// -------------------------------------------------------------------------------------------------
// Number sources

std::atomic<int64_t> TBookingCodeRepositoryDemo::FCounter{0};

int64_t TBookingCodeRepositoryDemo::SequentialNumber_ReadCurrent() { return FCounter.load(); }
// The increment and the returned value are one atomic step, so concurrent callers get different
// numbers; the first after a clear is 1.
int64_t TBookingCodeRepositoryDemo::SequentialNumber_ReadNext() { return ++FCounter; }
bool TBookingCodeRepositoryDemo::CheckRandomCode(const QString& ACode) {
    Q_UNUSED(ACode);
    return false;
}
bool TBookingCodeRepositoryDemo::WriteCode(const QString& ACode) {
    Q_UNUSED(ACode);
    return true;
}
void TBookingCodeRepositoryDemo::SerialNumber_Clear() { FCounter = 0; }

int64_t TBookingCodeRepositoryLocal::SequentialNumber_ReadCurrent() {
    return EmbeddedSequentialNumber(TBookingCode_EmbeddedRepository_CreateCodeOperation::bcercco_Peek);
}

int64_t TBookingCodeRepositoryLocal::SequentialNumber_ReadNext() {
    return EmbeddedSequentialNumber(TBookingCode_EmbeddedRepository_CreateCodeOperation::bcercco_Next);
}

QString TBookingCodeRepositoryLocal::RegisterFilePathAndName() {
    return TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetFolder_Documents_Calvexa_Db(), u"bookingCodes.xml"_s);
}

bool TBookingCodeRepositoryLocal::CheckRandomCode(const QString& ACode) {
    // Held from the search to the append. Otherwise two generations could both find the same
    // candidate free and both use it.
    std::lock_guard<std::mutex> lock(g_registerLock);
    const QString path = RegisterFilePathAndName();
    if (!QFileInfo::exists(path)) {
        RecordCode(path, ACode);
        return false;
    }
    try {
        QFile f(path);
        // A register that exists but cannot be opened counts the code as free, so a booking is not
        // stopped by it.
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QByteArray bytes = f.readAll();
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(bytes);
        if (text.contains(QuotedCode(ACode))) return true;
    } catch (...) {
        return false;
    }
    RecordCode(path, ACode);
    return false;
}

bool TBookingCodeRepositoryLocal::WriteCode(const QString& ACode) {
    // Nothing is left to store at this point: CheckRandomCode has already recorded a random code
    // when it answered that it was free.
    Q_UNUSED(ACode);
    return true;
}

// -------------------------------------------------------------------------------------------------
// Generator

QString TBookingCodeFactory::GetRandomString_Numerical(int32_t ALen) { return RandomString(u"0123456789"_s, ALen); }

QString TBookingCodeFactory::GetRandomString_Alphabetical(int32_t ALen) {
    return RandomString(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s, ALen);
}

QString TBookingCodeFactory::GetRandomString_Alphanumeric(int32_t ALen) {
    return RandomString(u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s, ALen);
}

QString TBookingCodeFactory::CreateCode(const TBookingCodeDefinition* ADefinition,
                                        const TCreateBookingCode_EnvironmentData& AData,
                                        const std::shared_ptr<IBookingCodeRepository>& ARepository) {
    QString code;
    if (!ADefinition) return code;
    using S = TBookingCode_Section;
    // What each section gave, and whether it was a fixed text.
    QList<std::pair<bool, QString>> pezzi;
    const TDateTime now = TClock::Now();
    for (const TBookingCode_SectionItem* s : ADefinition->Sections()->ToArray()) {
        if (!s) continue;
        // Checked for each section as it is reached, so a progressive number taken by an earlier
        // section stays consumed when a later one raises.
        if (s->Section > S::bcs_AppCode) throw Exception(ErrorMessageText());
        const auto random = [&](QString (*a_draw)(int32_t)) {
            if (!ARepository) throw Exception(ErrorMessageText());
            // The check also reserves: with the local repository, a candidate answered as free is
            // already in the register. It must therefore be used at once and not checked a second
            // time, which would report it as taken.
            for (int i = 0; i < kRandomTries; ++i) {
                const QString candidate = a_draw(EffectiveLength(s->Length));
                if (!ARepository->CheckRandomCode(candidate)) return candidate;
            }
            throw Exception(ErrorMessageText());
        };
        // Remembers where this section starts, so that whatever the switch appends can be cut out
        // below as its own piece.
        const qsizetype prima = code.size();
        switch (s->Section) {
            case S::bcs_NotSpecified:
                break;
            case S::bcs_Text:
                code += s->Text;
                break;
            case S::bcs_Year:
                code += YearText(DateTimeCore::YearOf(now), s->Length);
                break;
            case S::bcs_Month:
                code += MonthText(now, s->Length);
                break;
            case S::bcs_Date:
                code += DateToStr(now);
                break;
            case S::bcs_Time:
                code += TimeToStr(now);
                break;
            case S::bcs_SequentialNumber: {
                if (!ARepository) throw Exception(ErrorMessageText());
                const int64_t n = ARepository->SequentialNumber_ReadNext();
                if (n < 1) throw Exception(ErrorMessageText());
                // Pads but never cuts: 42 with length 6 gives "000042", while 1234567 keeps its
                // seven digits, so a large number stays unique.
                code += QString::number(n).rightJustified(EffectiveLength(s->Length), QLatin1Char('0'));
                break;
            }
            case S::bcs_RandomCode_Numerical:
                code += random(&GetRandomString_Numerical);
                break;
            case S::bcs_RandomCode_Alphabetical:
                code += random(&GetRandomString_Alphabetical);
                break;
            case S::bcs_RandomCode_Alphanumeric:
                code += random(&GetRandomString_Alphanumeric);
                break;
            case S::bcs_DeviceCode:
                code += AData.DeviceCode;
                break;
            case S::bcs_OperatorCode:
                code += AData.OperatorCode;
                break;
            case S::bcs_AppCode:
                code += AData.AppCode;
                break;
        }
        // Sections that gave nothing are kept too, as empty pieces; the trimming below depends on
        // seeing them.
        pezzi.append({s->Section == S::bcs_Text, code.mid(prima)});
    }
    // A separator written for a last section that gives nothing (the device's code on a device
    // that has none) would end the code with it: "26.000001." is "26.000001".
    const auto datoPieno = [&](qsizetype a_fino) {
        // Tells whether a section other than fixed text gave something among the first a_fino
        // pieces.
        for (qsizetype i = 0; i < a_fino; ++i)
            if (!pezzi[i].first && !pezzi[i].second.isEmpty()) return true;
        return false;
    };
    bool tolto = false;
    // Pieces "26", ".", "000001", ".", "" lose the empty last one, then the text before it,
    // leaving "26.000001". The loop repeats because the piece now last may be empty as well. A
    // final fixed text or a filled section ends it at once.
    while (!pezzi.isEmpty() && !pezzi.last().first && pezzi.last().second.isEmpty()) {
        pezzi.removeLast();
        qsizetype testi = pezzi.size();
        while (testi > 0 && pezzi[testi - 1].first) --testi;
        // Stops when no text stood before the empty piece, or when only text would remain. A "BK-"
        // followed by an empty device code stays "BK-" instead of becoming an empty code.
        if (testi == pezzi.size() || !datoPieno(testi)) break;
        pezzi.resize(testi);
        tolto = true;
    }
    // Without a removed text the joined string is already right; only a removal needs it rebuilt
    // from the remaining pieces.
    if (!tolto) return code;
    code.clear();
    for (const auto& [testo, valore] : pezzi) code += valore;
    return code;
}

QString TBookingCodeFactory::CreateCode(const TBookingCodeDefinition* ADefinition,
                                        const TCreateBookingCode_EnvironmentData& AData) {
    // Comes before anything touches the local counter: when the data are on the server, this
    // device must not hand out numbers of its own. It raises even for a null definition.
    if (TClientSideRepositoryFactory::DatiSulServer()) throw Exception(ErrorMessageText());
    // A new instance per code is enough, as it holds no state: the counter is in the database and
    // the random codes are in the register file.
    return CreateCode(ADefinition, AData, std::make_shared<TBookingCodeRepositoryLocal>());
}
