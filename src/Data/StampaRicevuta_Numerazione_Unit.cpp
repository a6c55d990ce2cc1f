#include "Data/StampaRicevuta_Numerazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtGlobal>
#include <cmath>
#include <map>
#include <mutex>
#include <sys/stat.h>

#include "Foundation/DialogService_AnyThread_Unit.h"
#include "Foundation/FileDanneggiato_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"

using namespace Qt::StringLiterals;

// ---- model

void TStampaRicevuta_Numerazione::Clear() {
    LastWrite_DTUTC = 0;
    Prefisso.clear();
    ProssimoNumero = 0;
    Suffisso.clear();
}

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione::DeepClone() const {
    auto copy = std::make_unique<TStampaRicevuta_Numerazione>();
    copy->DeepCopy(this);
    return copy;
}

void TStampaRicevuta_Numerazione::DeepCopy(const TStampaRicevuta_Numerazione* ASource) {
    if (!ASource) return;
    LastWrite_DTUTC = ASource->LastWrite_DTUTC;
    Prefisso = ASource->Prefisso;
    ProssimoNumero = ASource->ProssimoNumero;
    Suffisso = ASource->Suffisso;
}

QString TStampaRicevuta_Numerazione::GetNext() { return GetNext(TClock::NowUTC()); }

int32_t TStampaRicevuta_Numerazione::ProssimoNumeroAl(TDateTime ANowUTC) const {
    // Local calendar days, the days receipts are dated with (not UTC days, which would carry
    // the count past local midnight). Any other day restarts: a gap of several days, and a clock
    // set back to an earlier day, whose numbers were handed out already.
    if (LastWrite_DTUTC != 0 &&
        std::floor(DateTimeCore::UTCToLocal(LastWrite_DTUTC)) != std::floor(DateTimeCore::UTCToLocal(ANowUTC)))
        return 1;
    return ProssimoNumero;
}

QString TStampaRicevuta_Numerazione::GetNext(TDateTime ANowUTC) {
    ProssimoNumero = ProssimoNumeroAl(ANowUTC);
    // Past the last number the counter would wrap round to negative numbers.
    if (ProssimoNumero > kUltimoNumero) return QString();
    const QString result = Format(u"%s%d%s"_s, {Prefisso, ProssimoNumero, Suffisso});
    ++ProssimoNumero;
    return result;
}

QString TStampaRicevuta_Numerazione::MotivoNumeriEsauriti() {
    // No lower number may be set the same day: the count starts again the next day.
    return Format(u"La ricevuta non è stata numerata: la numerazione delle ricevute è arrivata al suo ultimo numero (%d) e "
                  u"ricomincia da 1 il giorno dopo."_s,
                  {kUltimoNumero});
}

// ---- factory

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione_Factory::CreateDefault() {
    auto model = std::make_unique<TStampaRicevuta_Numerazione>();
    model->ProssimoNumero = 1;
    return model;
}

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione_Factory::LoadFromFile_or_Default() {
    bool exists = false;
    std::unique_ptr<TStampaRicevuta_Numerazione> model = TStampaRicevuta_Numerazione_LocalFileHelper::LoadFromFile(exists);
    return model ? std::move(model) : CreateDefault();
}

// ---- JSON

TStampaRicevuta_Numerazione_JSONWriter::TStampaRicevuta_Numerazione_JSONWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }

QString TStampaRicevuta_Numerazione_JSONWriter::Obj_to_String(const TStampaRicevuta_Numerazione* a_model) const {
    if (!a_model) return QString();
    try {
        auto inner = std::make_unique<TJSONObject>();
        if (a_model->LastWrite_DTUTC != 0)
            AddString(inner.get(), u"lastWriteDateTime"_s, DateTimeCore::DateTimeToISO8601UTCText(a_model->LastWrite_DTUTC));
        AddString(inner.get(), u"prefix"_s, a_model->Prefisso);
        AddInteger(inner.get(), u"next_number"_s, a_model->ProssimoNumero);
        AddString(inner.get(), u"suffix"_s, a_model->Suffisso);
        TJSONObject root;
        root.AddPair(u"receiptNum"_s, std::move(inner));
        return root.ToJSON();
    } catch (...) {
        return QString();
    }
}

QString TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(const TStampaRicevuta_Numerazione* ACfg) {
    const TStampaRicevuta_Numerazione_JSONWriter writer;
    return writer.Obj_to_String(ACfg);
}

bool TStampaRicevuta_Numerazione_JSONReader::String_in_Obj(const QString& a_text, TStampaRicevuta_Numerazione* a_model) {
    Q_ASSERT_X(a_model, "TStampaRicevuta_Numerazione_JSONReader::String_in_Obj", "Model is null");
    if (!a_model) return false;
    a_model->Clear();
    if (IsEmptyJSONText(a_text)) return true;
    try {
        const std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_text);
        if (!root) return false;
        const TJSONObject* jo = GetObject(root.get(), u"receiptNum"_s);
        if (!jo) jo = root.get();
        a_model->LastWrite_DTUTC = ReadDateTime(jo, u"lastWriteDateTime"_s, true);
        a_model->Prefisso = ReadString(jo, u"prefix"_s);
        // Only what the program writes: a wider number would wrap round to one already given.
        const int64_t next = ReadInt64(jo, u"next_number"_s);
        if (next < 0 || next > INT32_MAX) {
            a_model->Clear();
            return false;
        }
        a_model->ProssimoNumero = int32_t(next);
        a_model->Suffisso = ReadString(jo, u"suffix"_s);
        return true;
    } catch (const std::exception&) {
        a_model->Clear();
        return false;
    }
}

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione_JSONReader::String_to_Obj(const QString& a_text) {
    auto model = std::make_unique<TStampaRicevuta_Numerazione>();
    if (!String_in_Obj(a_text, model.get())) return nullptr;
    return model;
}

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione_JSONReader::JSONText_to_Obj(
    const QString& AJSONText) {
    if (AJSONText.trimmed().isEmpty()) return nullptr;
    try {
        TStampaRicevuta_Numerazione_JSONReader reader;
        return reader.String_to_Obj(AJSONText);
    } catch (...) {
        return nullptr;
    }
}

// ---- local file

namespace {
std::recursive_mutex& FileLock() {
    static std::recursive_mutex s_lock;
    return s_lock;
}
}  // namespace

QString TStampaRicevuta_Numerazione_LocalFileHelper::FilePathAndName() {
    return TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_StampaRicevutaNumerazione_JSON);
}

bool TStampaRicevuta_Numerazione_LocalFileHelper::FileExists() { return QFile::exists(FilePathAndName()); }

bool TStampaRicevuta_Numerazione_LocalFileHelper::DeleteFile() {
    const QString file = FilePathAndName();
    return !QFile::exists(file) || QFile::remove(file);
}

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione_LocalFileHelper::LoadFromFile(bool& a_exists) {
    const QString file = FilePathAndName();
    a_exists = QFile::exists(file);
    if (!a_exists) return nullptr;
    try {
        TStampaRicevuta_Numerazione_JSONReader reader;
        QString text;
        if (!reader.ReadFile_AsString(u"printReceiptNum"_s, file, text)) return nullptr;
        return reader.String_to_Obj(text);
    } catch (...) {
        return nullptr;
    }
}

bool TStampaRicevuta_Numerazione_LocalFileHelper::SaveToFile(TStampaRicevuta_Numerazione* a_obj) {
    if (!a_obj) return false;
    try {
        a_obj->LastWrite_DTUTC = TClock::NowUTC();
        const QString text = TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(a_obj);
        if (text.isEmpty()) return false;
        TQBX_JsonRWBase::WriteFile_Atomically(FilePathAndName(), QByteArray("\xEF\xBB\xBF") + text.toUtf8(), true);
        return true;
    } catch (...) {
        return false;
    }
}

void TStampaRicevuta_Numerazione_LocalFileHelper::Lock() { FileLock().lock(); }

void TStampaRicevuta_Numerazione_LocalFileHelper::Unlock() { FileLock().unlock(); }

// ---- damaged files

namespace StampaRicevuta_Numerazione_Unit_detail {

// The operator is told and asked on the main thread: receipts are also printed from pool tasks.
void Tell(const QString& a_text) {
    qWarning().noquote() << u"[ReceiptNumbering] "_s + a_text;
    TDialogService_AnyThread::MostraMessaggio(a_text);
}

bool Ask(const QString& a_text) {
    qWarning().noquote() << u"[ReceiptNumbering] "_s + a_text;
    return TDialogService_AnyThread::ChiediSiNo(a_text);
}

// A JSON string member's text as far as the text still holds it whole; empty when it does not.
bool SalvageString(const QString& a_text, const QString& a_name, QString& a_value) {
    const QRegularExpression re(u"\"%1\"\\s*:\\s*(\"(?:[^\"\\\\]|\\\\.)*\")"_s.arg(a_name));
    const QRegularExpressionMatch m = re.match(a_text);
    if (!m.hasMatch()) return false;
    const std::unique_ptr<TJSONValue> v = TJSONValue::ParseJSONValue(m.captured(1));
    if (!v || !v->IsString()) return false;
    a_value = v->Value();
    return true;
}

// Keeps the file as ".bak" and says which file, why and where its copy is.
QString DamageIntro(const QString& a_path, const QString& a_why) {
    return TFileDanneggiato::Conserva(u"Il file della numerazione delle ricevute"_s, a_path, a_why).Testo;
}

// What the register shows of the last receipt: its number and when it was handed out (local).
QString UltimaRicevuta(const TStampaRicevuta_Numerazione& a_registrato) {
    TStampaRicevuta_Numerazione ultimo;
    ultimo.DeepCopy(&a_registrato);
    ultimo.ProssimoNumero = a_registrato.ProssimoNumero - 1;
    ultimo.LastWrite_DTUTC = 0;
    const QString numero = ultimo.GetNext(0);
    if (a_registrato.LastWrite_DTUTC == 0) return Format(u"\"%s\""_s, {numero});
    return Format(u"\"%s\" del %s"_s,
                  {numero, FormatDateTime(u"dd/mm/yyyy hh:nn"_s, DateTimeCore::UTCToLocal(a_registrato.LastWrite_DTUTC))});
}

// The text the next receipt gets from a numbering at a_nowUTC, without advancing it.
QString AnteprimaDelProssimo(const TStampaRicevuta_Numerazione& a_numerazione, TDateTime a_nowUTC) {
    TStampaRicevuta_Numerazione copia;
    copia.DeepCopy(&a_numerazione);
    return copia.GetNext(a_nowUTC);
}

// What the operator is told the count goes on with: the next receipt's number, or that none
// follows the last one.
QString Prosegue(const TStampaRicevuta_Numerazione& a_numerazione, TDateTime a_nowUTC) {
    const QString prossimo = AnteprimaDelProssimo(a_numerazione, a_nowUTC);
    if (prossimo.isEmpty())
        return Format(u"La numerazione è arrivata al suo ultimo numero (%d)."_s, {TStampaRicevuta_Numerazione::kUltimoNumero});
    return Format(u"La numerazione prosegue con \"%s\"."_s, {prossimo});
}

// Whether a_registro hands out a larger number today than a_file: the file then is behind the
// receipts already numbered (put back from an older copy, or written before the last ones).
bool PiuAvanti(const TStampaRicevuta_Numerazione* a_registro, const TStampaRicevuta_Numerazione& a_file, TDateTime a_nowUTC) {
    return a_registro && a_registro->ProssimoNumeroAl(a_nowUTC) > a_file.ProssimoNumeroAl(a_nowUTC);
}

// One register line: the whole line, or the line an older writer joined to a line cut short
// before it, read from its own start. Null when neither reads, or for a number no receipt leaves.
std::unique_ptr<TStampaRicevuta_Numerazione> RigaRegistrata(const QByteArray& a_riga) {
    const QByteArray riga = a_riga.trimmed();
    if (riga.isEmpty()) return nullptr;
    TStampaRicevuta_Numerazione_JSONReader reader;
    auto model = std::make_unique<TStampaRicevuta_Numerazione>();
    bool letta = reader.String_in_Obj(QString::fromUtf8(riga), model.get());
    if (!letta) {
        const qsizetype inizio = riga.lastIndexOf("{\"receiptNum\"");
        letta = inizio > 0 && reader.String_in_Obj(QString::fromUtf8(riga.mid(inizio)), model.get());
    }
    // A line is written after a number was handed out: the counter is then at 2 at least.
    if (!letta || model->ProssimoNumero < 2) return nullptr;
    return model;
}

int64_t GiornoLocale(TDateTime a_utc) { return int64_t(std::floor(DateTimeCore::UTCToLocal(a_utc))); }

// What the register holds, as the numbering asks it on one local day.
struct TLetturaRegistro {
    bool Esiste = false;                                      // it holds anything at all
    std::unique_ptr<TStampaRicevuta_Numerazione> Ultimo;      // its last line that reads
    std::unique_ptr<TStampaRicevuta_Numerazione> DelGiorno;   // the line of the day's highest number
    // What the day's count goes on from: the day's highest, or else the last line (another day:
    // the count of today starts at 1).
    const TStampaRicevuta_Numerazione* Base() const { return DelGiorno ? DelGiorno.get() : Ultimo.get(); }
};

// The lines of one register read so far. The program only appends to it, so each reading reads
// the lines appended since the one before; a register that is another file now (put back, cut
// short, replaced) is read again whole.
struct TIndiceRegistro {
    static constexpr qsizetype kCoda = 256;
    dev_t Device = 0;
    ino_t Inode = 0;
    qint64 Letti = 0;  // up to the end of the last whole line read
    QByteArray Coda;   // the bytes just before Letti, as read then
    std::unique_ptr<TStampaRicevuta_Numerazione> Ultimo;
    std::map<int64_t, TStampaRicevuta_Numerazione> Massimi;  // local day -> its line of the highest number

    void Azzera() {
        Letti = 0;
        Coda.clear();
        Ultimo.reset();
        Massimi.clear();
    }
    void Aggiungi(const QByteArray& a_riga) {
        auto model = RigaRegistrata(a_riga);
        if (!model) return;
        // A line without its time proves no day's number (the writer always stamps it).
        if (model->LastWrite_DTUTC != 0) {
            const auto [it, nuovo] = Massimi.try_emplace(GiornoLocale(model->LastWrite_DTUTC), *model);
            if (!nuovo && model->ProssimoNumero > it->second.ProssimoNumero) it->second = *model;
        }
        Ultimo = std::move(model);
    }
};

void Conta(const TStampaRicevuta_Numerazione& a_riga, int64_t a_giorno, TLetturaRegistro& a_lettura) {
    if (a_riga.LastWrite_DTUTC != 0 && GiornoLocale(a_riga.LastWrite_DTUTC) == a_giorno &&
        (!a_lettura.DelGiorno || a_riga.ProssimoNumero > a_lettura.DelGiorno->ProssimoNumero))
        a_lettura.DelGiorno = a_riga.DeepClone();
}

TLetturaRegistro LeggiRegistro(const QString& a_filePathAndName, TDateTime a_nowUTC) {
    TLetturaRegistro lettura;
    QFile f(TStampaRicevuta_Numerazione_FileRecovery::Registro(a_filePathAndName));
    lettura.Esiste = QFileInfo(f.fileName()).isFile() && f.size() > 0;
    if (!lettura.Esiste || !f.open(QIODevice::ReadOnly)) return lettura;
    static std::mutex s_lock;
    static std::map<QString, TIndiceRegistro> s_indici;
    const std::lock_guard guard(s_lock);
    TIndiceRegistro& indice = s_indici[f.fileName()];
    struct stat st {};
    const bool identita = ::fstat(f.handle(), &st) == 0;
    const qint64 size = f.size();
    bool stesso = identita && st.st_dev == indice.Device && st.st_ino == indice.Inode && size >= indice.Letti;
    if (stesso && !indice.Coda.isEmpty())
        stesso = f.seek(indice.Letti - indice.Coda.size()) && f.read(indice.Coda.size()) == indice.Coda;
    if (!stesso) {
        indice.Azzera();
        indice.Device = identita ? st.st_dev : 0;
        indice.Inode = identita ? st.st_ino : 0;
    }
    QByteArray nuovo;
    if (f.seek(indice.Letti)) nuovo = f.readAll();
    const qsizetype fine = nuovo.lastIndexOf('\n');
    for (qsizetype da = 0; da <= fine;) {
        const qsizetype a = nuovo.indexOf('\n', da);
        indice.Aggiungi(nuovo.mid(da, a - da));
        da = a + 1;
    }
    if (fine >= 0) {
        indice.Letti += fine + 1;
        indice.Coda = fine + 1 >= TIndiceRegistro::kCoda ? nuovo.mid(fine + 1 - TIndiceRegistro::kCoda, TIndiceRegistro::kCoda)
                                                        : (indice.Coda + nuovo.left(fine + 1)).right(TIndiceRegistro::kCoda);
    }
    const int64_t giorno = GiornoLocale(a_nowUTC);
    if (indice.Ultimo) lettura.Ultimo = indice.Ultimo->DeepClone();
    if (const auto it = indice.Massimi.find(giorno); it != indice.Massimi.end()) lettura.DelGiorno = it->second.DeepClone();
    // A last line without its line feed (cut by a crash, or a joined one) counts while it reads
    // whole; it is read again next time, as its own line once the next one is appended.
    if (auto resto = RigaRegistrata(nuovo.mid(fine + 1))) {
        Conta(*resto, giorno, lettura);
        lettura.Ultimo = std::move(resto);
    }
    return lettura;
}

// Whether a file that reads is behind its register's last line: put back from an older copy, or
// written before the last receipts. A file that agrees with the last line is not, also where the
// day's highest lies further back in the register (a day left and come back to).
bool DietroAlRegistro(const TLetturaRegistro& a_lettura, const TStampaRicevuta_Numerazione& a_file, TDateTime a_nowUTC) {
    return a_lettura.Ultimo &&
           (a_lettura.Ultimo->LastWrite_DTUTC > a_file.LastWrite_DTUTC || PiuAvanti(a_lettura.Ultimo.get(), a_file, a_nowUTC));
}

// The clock is earlier than the last receipt numbered (or than the numbering's last write): the
// operator is told, with the number the receipt got.
QString OrologioIndietro(const QString& a_filePathAndName, const TLetturaRegistro& a_lettura, TDateTime a_fileLastWriteUTC,
                         TDateTime a_nowUTC, const QString& a_numero) {
    const TDateTime registrata = a_lettura.Ultimo ? a_lettura.Ultimo->LastWrite_DTUTC : 0;
    if (a_nowUTC >= qMax(registrata, a_fileLastWriteUTC)) return QString();
    const QString prima =
        registrata >= a_fileLastWriteUTC
            ? Format(u"ultima ricevuta numerata registrata in \"%s\", %s"_s,
                     {TStampaRicevuta_Numerazione_FileRecovery::Registro(a_filePathAndName), UltimaRicevuta(*a_lettura.Ultimo)})
            : Format(u"ultima scrittura della numerazione \"%s\", del %s"_s,
                     {a_filePathAndName, FormatDateTime(u"dd/mm/yyyy hh:nn"_s, DateTimeCore::UTCToLocal(a_fileLastWriteUTC))});
    const TDateTime locale = DateTimeCore::UTCToLocal(a_nowUTC);
    return Format(u"L'orologio del computer è indietro: segna %s, prima dell'%s. Controllare la data e l'ora del computer, con "
                  u"cui sono datate le ricevute. Nessun numero è consegnato due volte: la numerazione del %s prosegue dal numero "
                  u"più alto già consegnato quel giorno, e questa ricevuta ha il numero \"%s\"."_s,
                  {FormatDateTime(u"dd/mm/yyyy hh:nn"_s, locale), prima, FormatDateTime(u"dd/mm/yyyy"_s, locale), a_numero});
}

}  // namespace StampaRicevuta_Numerazione_Unit_detail

QString TStampaRicevuta_Numerazione::MotivoProssimoNonAmmesso(int32_t a_prossimo, TDateTime ANowUTC) const {
    const int32_t ultimo = ProssimoNumeroAl(ANowUTC) - 1;
    if (ultimo < 1 || a_prossimo > ultimo) return QString();
    return Format(u"\"Prossimo numero\" deve essere maggiore di %d, l'ultimo numero già consegnato: l'ultima ricevuta numerata è %s. "
                  u"Un numero più basso sarebbe stampato di nuovo."_s,
                  {ultimo, StampaRicevuta_Numerazione_Unit_detail::UltimaRicevuta(*this)});
}

QString TStampaRicevuta_Numerazione_FileRecovery::Registro(const QString& a_filePathAndName) {
    const QFileInfo info(a_filePathAndName);
    return QDir(info.path()).filePath(info.completeBaseName() + u".log"_s);
}

bool TStampaRicevuta_Numerazione_FileRecovery::Registra(const QString& a_filePathAndName, const TStampaRicevuta_Numerazione& a_dopo,
                                                        QString& a_error) {
    a_error.clear();
    const QString registro = Registro(a_filePathAndName);
    // One line: the writer escapes every control character.
    QByteArray riga = TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(&a_dopo).toUtf8() + '\n';
    {
        // A line cut short by a crash ends without its line feed: the new line starts on a line of
        // its own, or both would read as one line that does not read. When the end cannot be
        // read, an empty line costs nothing.
        QFile fine(registro);
        bool aCapo = fine.size() > 0;
        char ultimo = 0;
        if (aCapo && fine.open(QIODevice::ReadOnly) && fine.seek(fine.size() - 1) && fine.getChar(&ultimo)) aCapo = ultimo != '\n';
        if (aCapo) riga.prepend('\n');
    }
    QFile f(registro);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(riga) != riga.size() || !f.flush()) {
        a_error = Format(u"La ricevuta non è stata stampata: il registro della numerazione \"%s\" non può essere scritto (%s), "
                         u"quindi il numero non è stato consegnato."_s,
                         {registro, f.errorString()});
        return false;
    }
    return true;
}

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione_FileRecovery::UltimoRegistrato(const QString& a_filePathAndName,
                                                                                                     bool& a_esiste) {
    auto lettura = StampaRicevuta_Numerazione_Unit_detail::LeggiRegistro(a_filePathAndName, TClock::NowUTC());
    a_esiste = lettura.Esiste;
    return std::move(lettura.Ultimo);
}

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione_FileRecovery::MassimoDelGiorno(const QString& a_filePathAndName,
                                                                                                     TDateTime a_nowUTC, bool& a_esiste) {
    auto lettura = StampaRicevuta_Numerazione_Unit_detail::LeggiRegistro(a_filePathAndName, a_nowUTC);
    a_esiste = lettura.Esiste;
    return std::move(lettura.DelGiorno);
}

QString TStampaRicevuta_Numerazione_FileRecovery::Damage(const QByteArray& a_text, TStampaRicevuta_Numerazione* a_model) {
    TStampaRicevuta_Numerazione scratch;
    TStampaRicevuta_Numerazione* model = a_model ? a_model : &scratch;
    const QString text = QString::fromUtf8(a_text);
    if (text.trimmed().isEmpty()) return u"il file è vuoto"_s;
    TStampaRicevuta_Numerazione_JSONReader reader;
    if (IsEmptyJSONText(text) || !reader.String_in_Obj(text, model))
        return IsEmptyJSONText(text) ? u"il file non contiene la numerazione"_s
                                     : u"il testo non è JSON valido o un valore è fuori dai limiti (il file può essere stato troncato)"_s;
    if (model->ProssimoNumero < 1) return u"il prossimo numero manca o non è tra 1 e 2147483647"_s;
    return QString();
}

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione_FileRecovery::Salvage(const QByteArray& a_text,
                                                                                            bool& a_numberProven, bool& a_dayProven) {
    using namespace StampaRicevuta_Numerazione_Unit_detail;
    a_numberProven = false;
    a_dayProven = false;
    const QString text = QString::fromUtf8(a_text);
    auto model = std::make_unique<TStampaRicevuta_Numerazione>();
    // Digits followed by what the writer puts after them: the number was written whole.
    static const QRegularExpression kNext(u"\"next_number\"\\s*:\\s*\"?([0-9]{1,10})\"?\\s*[,}]"_s);
    const QRegularExpressionMatch next = kNext.match(text);
    if (next.hasMatch()) {
        const qlonglong n = next.captured(1).toLongLong();
        if (n >= 1 && n <= INT32_MAX) {
            model->ProssimoNumero = int32_t(n);
            a_numberProven = true;
        }
    }
    static const QRegularExpression kLast(u"\"lastWriteDateTime\"\\s*:\\s*\"([^\"]+)\""_s);
    const QRegularExpressionMatch last = kLast.match(text);
    TDateTime when = 0;
    if (last.hasMatch() && DateTimeCore::TryISO8601ToDate(last.captured(1), when, true) && when > 0) {
        model->LastWrite_DTUTC = when;
        a_dayProven = true;
    }
    (void)SalvageString(text, u"prefix"_s, model->Prefisso);
    (void)SalvageString(text, u"suffix"_s, model->Suffisso);
    return model;
}

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione_FileRecovery::LoadForNext(const QString& a_filePathAndName,
                                                                                                TEsito& a_esito, QString& a_notice,
                                                                                                QString& a_error, TDateTime a_nowUTC,
                                                                                                TDateTime* a_fileLastWriteUTC) {
    using namespace StampaRicevuta_Numerazione_Unit_detail;
    a_notice.clear();
    a_error.clear();
    if (a_fileLastWriteUTC) *a_fileLastWriteUTC = 0;
    const TDateTime now = a_nowUTC != 0 ? a_nowUTC : TClock::NowUTC();
    const QString registro = Registro(a_filePathAndName);
    const QString impostare = u"Impostare il prossimo numero in \"Numerazione ricevute\"."_s;
    // Something that is not a file (a folder in its place) holds no numbering: the count starts
    // from the default and the write that follows says why it cannot be stored.
    if (!QFileInfo(a_filePathAndName).isFile()) {
        TLetturaRegistro lettura;
        if (!QFileInfo::exists(a_filePathAndName)) lettura = LeggiRegistro(a_filePathAndName, now);
        const bool registrato = lettura.Esiste;
        auto ultimo = lettura.Base() ? lettura.Base()->DeepClone() : nullptr;
        if (!registrato) {
            a_esito = TEsito::Mancante;
            return TStampaRicevuta_Numerazione_Factory::CreateDefault();
        }
        // Receipts of this season were numbered: a restart at 1 would give their numbers again.
        if (ultimo && AnteprimaDelProssimo(*ultimo, now).isEmpty()) {
            // No number follows the last one registered today: there is nothing to choose.
            a_esito = TEsito::Rifiutato;
            a_error = Format(u"La ricevuta non è stata numerata: il file della numerazione \"%s\" non c'è e l'ultima ricevuta "
                             u"registrata in \"%s\" è %s, l'ultimo numero della numerazione (%d), che ricomincia da 1 il giorno dopo."_s,
                             {a_filePathAndName, registro, UltimaRicevuta(*ultimo), TStampaRicevuta_Numerazione::kUltimoNumero});
            return nullptr;
        }
        if (ultimo) {
            a_notice = Format(u"Il file della numerazione delle ricevute \"%s\" non c'è, ma in questa stagione sono già state "
                              u"stampate ricevute numerate: l'ultima registrata in \"%s\" è %s.\n\nProseguire la numerazione "
                              u"con \"%s\"? Rispondere No per impostare il prossimo numero in \"Numerazione ricevute\"."_s,
                              {a_filePathAndName, registro, UltimaRicevuta(*ultimo), AnteprimaDelProssimo(*ultimo, now)});
        } else {
            a_notice = Format(u"Il file della numerazione delle ricevute \"%s\" non c'è, ma in questa stagione sono già state "
                              u"stampate ricevute numerate (registro \"%s\"); l'ultimo numero non si legge.\n\nRicominciare la "
                              u"numerazione delle ricevute da 1? Rispondere No per impostare il prossimo numero in "
                              u"\"Numerazione ricevute\"."_s,
                              {a_filePathAndName, registro});
        }
        if (!Ask(a_notice)) {
            a_esito = TEsito::Rifiutato;
            a_error = Format(u"La ricevuta non è stata numerata: il file della numerazione \"%s\" non c'è e in questa stagione "
                             u"sono già state stampate ricevute numerate (registro \"%s\"). "_s,
                             {a_filePathAndName, registro}) +
                      impostare;
            return nullptr;
        }
        a_esito = ultimo ? TEsito::Recuperato : TEsito::Ricominciato;
        return ultimo ? std::move(ultimo) : TStampaRicevuta_Numerazione_Factory::CreateDefault();
    }
    QFile f(a_filePathAndName);
    if (!f.open(QIODevice::ReadOnly)) {
        a_esito = TEsito::Rifiutato;
        a_error = Format(u"La ricevuta non è stata numerata: il file della numerazione \"%s\" non può essere letto (%s)."_s,
                         {a_filePathAndName, f.errorString()});
        return nullptr;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    const TLetturaRegistro lettura = LeggiRegistro(a_filePathAndName, now);
    const bool registrato = lettura.Esiste;
    // What the register proves of today: its highest number of the day, wherever the clock was
    // in between; else its last line.
    auto ultimo = lettura.Base() ? lettura.Base()->DeepClone() : nullptr;
    auto model = std::make_unique<TStampaRicevuta_Numerazione>();
    const QString why = Damage(bytes, model.get());
    if (why.isEmpty()) {
        if (a_fileLastWriteUTC) *a_fileLastWriteUTC = model->LastWrite_DTUTC;
        if (!PiuAvanti(ultimo.get(), *model, now)) {
            a_esito = TEsito::Letto;
            return model;
        }
        a_esito = TEsito::Recuperato;
        if (DietroAlRegistro(lettura, *model, now)) {
            a_notice = Format(u"Il file della numerazione delle ricevute \"%s\" è indietro rispetto al suo registro \"%s\" (può essere "
                              u"stato rimesso da una copia precedente): l'ultima ricevuta registrata è %s. "_s,
                              {a_filePathAndName, registro, UltimaRicevuta(*ultimo)}) +
                       Prosegue(*ultimo, now);
            Tell(a_notice);
        }
        return ultimo;
    }
    const QString intro = DamageIntro(a_filePathAndName, why);
    bool numberProven = false, dayProven = false;
    model = Salvage(bytes, numberProven, dayProven);
    if (a_fileLastWriteUTC && dayProven) *a_fileLastWriteUTC = model->LastWrite_DTUTC;
    const bool earlierDay = dayProven && GiornoLocale(model->LastWrite_DTUTC) < GiornoLocale(now);
    const bool proven = numberProven || earlierDay;
    if (proven) {
        // Without the day the count goes on from the number, never back to 1.
        if (numberProven && !dayProven) model->LastWrite_DTUTC = 0;
        if (!numberProven) model->ProssimoNumero = 1;
    }
    // The register proves the numbers handed out as well as the file, and the later of the two wins.
    if (ultimo && (!proven || PiuAvanti(ultimo.get(), *model, now))) {
        a_esito = TEsito::Recuperato;
        a_notice = intro + Format(u" Il registro \"%s\" mostra l'ultima ricevuta numerata, %s. "_s, {registro, UltimaRicevuta(*ultimo)}) +
                   Prosegue(*ultimo, now);
        Tell(a_notice);
        return ultimo;
    }
    if (proven) {
        a_esito = TEsito::Recuperato;
        a_notice = intro + (earlierDay ? u" L'ultimo numero è stato consegnato in un giorno precedente: la numerazione di oggi parte da 1."_s
                                       : Format(u" La numerazione prosegue dal numero %d, il primo che il file conservato non "
                                                u"dimostra già consegnato."_s, {model->ProssimoNumero}));
        Tell(a_notice);
        return model;
    }
    a_notice = intro + u" Non è possibile stabilire l'ultimo numero consegnato oggi"_s +
               (registrato ? Format(u" (l'ultimo numero del registro \"%s\" non si legge)"_s, {registro}) : QString()) +
               u".\n\nRicominciare la numerazione delle ricevute da 1? "_s
               u"Se oggi sono già state stampate ricevute numerate, rispondere No e impostare il prossimo numero in "_s
               u"\"Numerazione ricevute\"."_s;
    if (!Ask(a_notice)) {
        a_esito = TEsito::Rifiutato;
        a_error = Format(u"La ricevuta non è stata numerata: il file della numerazione \"%s\" non si legge (%s). "_s,
                         {a_filePathAndName, why}) +
                  impostare;
        return nullptr;
    }
    a_esito = TEsito::Ricominciato;
    model->ProssimoNumero = 1;
    model->LastWrite_DTUTC = 0;
    return model;
}

bool TStampaRicevuta_Numerazione_FileRecovery::Consegna(const QString& a_filePathAndName,
                                                        const std::function<bool(TStampaRicevuta_Numerazione&, QString&)>& a_save,
                                                        QString& a_numero, QString& a_reason) {
    using namespace StampaRicevuta_Numerazione_Unit_detail;
    a_numero.clear();
    a_reason.clear();
    // One time for the whole taking: the day whose count goes on is the day of the number given.
    const TDateTime now = TClock::NowUTC();
    TEsito esito{};
    QString notice;
    TDateTime scrittoNelFile = 0;
    const auto model = LoadForNext(a_filePathAndName, esito, notice, a_reason, now, &scrittoNelFile);
    if (!model) return false;
    // No number of today below the register's highest of today, whatever the file or the clock
    // did in between (a day left and come back to gives its numbers again otherwise).
    const TLetturaRegistro lettura = LeggiRegistro(a_filePathAndName, now);
    // The file's own last write counts also where the register, further on, gave the numbering.
    const TDateTime scrittoIl = qMax(model->LastWrite_DTUTC, scrittoNelFile);
    if (lettura.DelGiorno && model->ProssimoNumeroAl(now) < lettura.DelGiorno->ProssimoNumero) {
        model->ProssimoNumero = lettura.DelGiorno->ProssimoNumero;
        model->LastWrite_DTUTC = now;
    }
    const QString numero = model->GetNext(now);
    if (numero.isEmpty()) {
        a_reason = TStampaRicevuta_Numerazione::MotivoNumeriEsauriti();
        return false;
    }
    // Registered before the file moves on and before it goes out: a register that cannot be
    // written leaves the number unused, and a file that cannot be written after it leaves a gap,
    // never a number given twice.
    model->LastWrite_DTUTC = now;
    if (!Registra(a_filePathAndName, *model, a_reason)) return false;
    if (!a_save(*model, a_reason)) return false;
    a_numero = numero;
    const QString indietro = OrologioIndietro(a_filePathAndName, lettura, scrittoIl, now, numero);
    if (!indietro.isEmpty()) Tell(indietro);
    return true;
}

std::unique_ptr<TStampaRicevuta_Numerazione> TStampaRicevuta_Numerazione_FileRecovery::LoadForSettings(const QString& a_filePathAndName,
                                                                                                    bool& a_exists, QString& a_error) {
    using namespace StampaRicevuta_Numerazione_Unit_detail;
    a_error.clear();
    a_exists = QFileInfo::exists(a_filePathAndName);
    const QString registro = Registro(a_filePathAndName);
    const TDateTime now = TClock::NowUTC();
    const TLetturaRegistro lettura = LeggiRegistro(a_filePathAndName, now);
    const bool registrato = lettura.Esiste;
    auto ultimo = lettura.Base() ? lettura.Base()->DeepClone() : nullptr;
    if (!a_exists) {
        // What follows the last receipt registered, never the restart of a first use.
        if (ultimo)
            a_error = Format(u"Il file della numerazione delle ricevute \"%s\" non c'è: sono mostrati il prefisso, il suffisso e il "
                             u"numero che seguono l'ultima ricevuta registrata in \"%s\", %s. Controllarli e premere \"SALVA\"."_s,
                             {a_filePathAndName, registro, UltimaRicevuta(*ultimo)});
        else if (registrato)
            a_error = Format(u"Il file della numerazione delle ricevute \"%s\" non c'è e l'ultimo numero registrato in \"%s\" non "
                             u"si legge: impostare il prossimo numero."_s,
                             {a_filePathAndName, registro});
        return ultimo;
    }
    QFile f(a_filePathAndName);
    if (!f.open(QIODevice::ReadOnly)) {
        a_error = Format(u"Il file della numerazione delle ricevute \"%s\" non può essere letto (%s)."_s, {a_filePathAndName, f.errorString()});
        return nullptr;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    auto model = std::make_unique<TStampaRicevuta_Numerazione>();
    const QString why = Damage(bytes, model.get());
    const QString dalRegistro = ultimo ? Format(u"sono mostrati il prefisso, il suffisso e il numero che seguono l'ultima ricevuta "
                                                u"registrata in \"%s\", %s. Controllarli e premere \"SALVA\"."_s,
                                                {registro, UltimaRicevuta(*ultimo)})
                                       : QString();
    if (why.isEmpty()) {
        if (!PiuAvanti(ultimo.get(), *model, now)) return model;
        if (DietroAlRegistro(lettura, *model, now))
            a_error = Format(u"Il file della numerazione delle ricevute \"%s\" è indietro rispetto al suo registro: "_s, {a_filePathAndName}) +
                      dalRegistro;
        return ultimo;
    }
    a_error = DamageIntro(a_filePathAndName, why);
    bool numberProven = false, dayProven = false;
    model = Salvage(bytes, numberProven, dayProven);
    if (!numberProven) model.reset();
    if (ultimo && (!model || PiuAvanti(ultimo.get(), *model, now))) {
        a_error += u" "_s + dalRegistro;
        return ultimo;
    }
    return model;
}

QString TStampaRicevuta_Numerazione_FileRecovery::ProssimoNonAmmesso(const QString& a_filePathAndName, int32_t a_prossimo,
                                                                   TDateTime a_nowUTC) {
    // The register holds every number handed out; a next number raised by hand is not one of them.
    const StampaRicevuta_Numerazione_Unit_detail::TLetturaRegistro lettura =
        StampaRicevuta_Numerazione_Unit_detail::LeggiRegistro(a_filePathAndName, a_nowUTC);
    if (const TStampaRicevuta_Numerazione* base = lettura.Base()) return base->MotivoProssimoNonAmmesso(a_prossimo, a_nowUTC);
    // Without a register that reads, the file's own count is the last the program can prove.
    QFile f(a_filePathAndName);
    if (!QFileInfo(a_filePathAndName).isFile() || !f.open(QIODevice::ReadOnly)) return QString();
    const QByteArray bytes = f.readAll();
    TStampaRicevuta_Numerazione letto;
    if (Damage(bytes, &letto).isEmpty()) return letto.MotivoProssimoNonAmmesso(a_prossimo, a_nowUTC);
    bool numberProven = false, dayProven = false;
    const auto salvato = Salvage(bytes, numberProven, dayProven);
    if (!numberProven) return QString();
    if (!dayProven) salvato->LastWrite_DTUTC = 0;
    return salvato->MotivoProssimoNonAmmesso(a_prossimo, a_nowUTC);
}
