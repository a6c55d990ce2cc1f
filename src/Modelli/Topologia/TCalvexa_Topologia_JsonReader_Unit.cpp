/*
 * Turns the JSON of a topology into its objects, going down one level at a time: topology,
 * beaches, sectors, spots. Text and bytes come through the base class to JSONValue_to_ModelList,
 * where exceptions end as a message and a null result. Sectors and spots catch their own errors
 * and return null, but the declared counts are checked one level up, so a spot lost to damage
 * makes the whole document fail instead of vanishing quietly. The reasons gather in the reader's
 * messages, which CaricaTopologiaDaFile_ConEsito hands to its caller together with the outcome.
 */
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cfloat>
#include <cmath>
#include <exception>
#include <limits>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Topologia/TPercorsoImmagineDiProgetto_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using Reader = TCalvexa_Topologia_JsonReader;

namespace {

// The member's name goes into the message, so that the user can find the damaged value.
[[noreturn]] void RaiseMember(const QString& a_name, const QString& a_reason) {
    throw EConvertError(Format(u"\"%s\": %s"_s, {a_name, a_reason}));
}

// Reads 64 bits first, so that a number too large for 32 bits is refused instead of wrapped:
// 2147483647 passes, 2147483648 raises. Errors of the base reader are raised again with the
// member's name in front.
int32_t LeggiIntero(const TJSONObject* a_jo, const QString& a_name) {
    int64_t value = 0;
    try {
        value = TQBX_Json_ReaderBase::ReadInt64(a_jo, a_name);
    } catch (const std::exception& e) {
        RaiseMember(a_name, ExceptionMessageText(e));
    }
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        RaiseMember(a_name, Format(u"valore fuori intervallo (%d)"_s, {qint64(value)}));
    return int32_t(value);
}

// The grid editor's largest grids: 80 columns by 40 rows, or 40 columns by 80 rows. A grid, a
// first row or column or a spot's row or column beyond them would size the editor's grid and the
// daily grids (print, furniture) from the file's number: 2,000,000,000 rows never finish.
constexpr int32_t kGriglia_LatoMassimo = 80;
constexpr int32_t kGriglia_LatoCortoMassimo = 40;

// Both limits are allowed: between 0 and 80, the values 0 and 80 pass and 81 raises. A number that
// cannot be read has already raised in LeggiIntero.
int32_t LeggiInteroTra(const TJSONObject* a_jo, const QString& a_name, int32_t a_min, int32_t a_max) {
    const int32_t value = LeggiIntero(a_jo, a_name);
    if (value < a_min || value > a_max)
        RaiseMember(a_name, Format(u"valore %d fuori dai limiti (da %d a %d)"_s, {value, a_min, a_max}));
    return value;
}

float LeggiSingle(const TJSONObject* a_jo, const QString& a_name) {
    double value = 0;
    try {
        value = TQBX_Json_ReaderBase::ReadDouble(a_jo, a_name);
    } catch (const std::exception& e) {
        RaiseMember(a_name, ExceptionMessageText(e));
    }
    // Checked while still a double: 1e39 is finite there but above the largest float, about
    // 3.4e38, so the cast below could not represent it. NaN and infinity are refused too, as they
    // would spread into the sizes computed from them.
    if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX)) RaiseMember(a_name, u"valore fuori intervallo"_s);
    return float(value);
}

bool LeggiFlag(const TJSONObject* a_jo, const QString& a_name) { return JSONObject_GetBoolean(a_jo, a_name); }

// A colour is the unsigned decimal text of its 32-bit pattern (a JSON string, or a number);
// blank or missing is 0. A signed value of the same pattern is accepted as well.
uint32_t LeggiColore(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    if (!v || v->IsNull()) return 0;
    if (!v->IsString() && !v->IsNumber()) RaiseMember(a_name, u"colore non valido"_s);
    const QString text = v->Value().trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    // 64 bits hold both accepted forms, from -2147483648 up to 4294967295. The cast keeps the low
    // 32 bits, so -16777216 and 4278190080 both give 0xFF000000. Text that is not a whole number,
    // such as 1.5, raises.
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < qlonglong(std::numeric_limits<int32_t>::min()) ||
        value > qlonglong(std::numeric_limits<uint32_t>::max()))
        RaiseMember(a_name, Format(u"colore non valido (%s)"_s, {text}));
    return uint32_t(value);
}

TDateTime LeggiData(const TJSONObject* a_jo, const QString& a_name) {
    try {
        return TQBX_Json_ReaderBase::ReadDateTime(a_jo, a_name, true);
    } catch (const std::exception& e) {
        // No return follows the catch because RaiseMember does not come back.
        RaiseMember(a_name, ExceptionMessageText(e));
    }
}

// Also answers for an absent member, so the messages can name what was found without a null check
// of their own.
QString KindName(const TJSONValue* a_value) { return a_value ? a_value->ClassName() : u"nothing"_s; }

}  // namespace

TCalvexa_Topologia_JsonReader::TCalvexa_Topologia_JsonReader() = default;
TCalvexa_Topologia_JsonReader::~TCalvexa_Topologia_JsonReader() = default;

// Raises when the file cannot be opened or read; content that cannot be turned into a topology
// gives null instead, with the reason in Messages().
std::unique_ptr<TTopologia> TCalvexa_Topologia_JsonReader::CreaTopologiaDaFile(const QString& a_fileName) {
    QFile file(a_fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(Format(u"[%s].%s ERR! \"%s\": %s."_s,
                               {ClassName(), u"CreaTopologiaDaFile()"_s, a_fileName, file.errorString()}));
    const QByteArray bytes = file.readAll();
    // readAll has no error result of its own and may return just the part it got; without this
    // test a half-read file would be judged as bad JSON.
    if (file.error() != QFileDevice::NoError)
        throw Exception(Format(u"[%s].%s ERR! \"%s\": %s."_s,
                               {ClassName(), u"CreaTopologiaDaFile()"_s, a_fileName, file.errorString()}));
    return OwnedCast<TTopologia>(Bytes_to_ModelList(bytes, nullptr));
}

std::unique_ptr<TTopologia> TCalvexa_Topologia_JsonReader::CreaTopologiaDaStringa(const QString& a_json) {
    return OwnedCast<TTopologia>(String_to_ModelList(a_json, nullptr));
}

std::unique_ptr<TTopologia> TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(const QString& a_fileName) {
    // The reader lives for this call alone and its messages go with it; callers who need them use
    // CaricaTopologiaDaFile_ConEsito.
    Reader reader;
    return reader.CreaTopologiaDaFile(a_fileName);
}

std::unique_ptr<TTopologia> TCalvexa_Topologia_JsonReader::LeggiTopologia(const QString& a_json) {
    Reader reader;
    return reader.CreaTopologiaDaStringa(a_json);
}

TTopologia_CaricaFile_Risultato TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile_ConEsito(
    const QString& a_fileName, std::shared_ptr<ILogFileController> a_log) {
    TTopologia_CaricaFile_Risultato risultato;
    TCaricaFileLocale_Esito& esito = risultato.Esito;
    esito.FilePathAndName = a_fileName;
    // Declared outside the try, because its messages are collected below even after an exception.
    Reader reader;
    try {
        // A folder or an empty name counts as missing too. Testing first keeps an absent file
        // apart from one that is there but cannot be opened, which raises in CreaTopologiaDaFile.
        if (a_fileName.isEmpty() || !QFileInfo(a_fileName).isFile()) {
            esito.Stato = TCaricaFileLocale_Stato::cfl_FileMancante;
            esito.Messaggio = Format(u"[Topologia] File non trovato: \"%s\"."_s, {a_fileName});
        } else {
            risultato.Topologia = reader.CreaTopologiaDaFile(a_fileName);
            if (risultato.Topologia) {
                esito.Stato = TCaricaFileLocale_Stato::cfl_Letto;
            } else {
                esito.Stato = TCaricaFileLocale_Stato::cfl_FileNonLeggibile;
                esito.Messaggio = Format(
                    u"[Topologia] ERR! Il file \"%s\" non contiene una topologia leggibile: non è stato "
                    u"caricato e resta com'è."_s,
                    {a_fileName});
            }
        }
    } catch (const std::exception& e) {
        // Keeps the rule that a topology comes only with the state cfl_Letto.
        risultato.Topologia.reset();
        esito.Stato = TCaricaFileLocale_Stato::cfl_FileNonLeggibile;
        esito.Messaggio = Format(u"[Topologia] ERR! Il file \"%s\" non può essere letto: %s"_s,
                                 {a_fileName, ExceptionMessageText(e)});
    }
    // Filled after a successful read as well: skipped beaches, background paths with a problem and
    // repeated ids leave the state at cfl_Letto and show up here. For an unreadable file they are
    // also added to the text of the outcome.
    risultato.Messaggi = reader.Messages();
    if (esito.FileNonLeggibile() && !risultato.Messaggi.isEmpty())
        esito.Messaggio += QLatin1Char('\n') + risultato.Messaggi.join(QLatin1Char('\n'));

    if (esito.FileNonLeggibile() || !risultato.Messaggi.isEmpty()) {
        try {
            // The global service's logger steps in when the caller passes none; with neither, the
            // line is left out.
            if (!a_log) a_log = GetGlobalService()->GetProjectLocalCacheLogger();
            if (a_log) {
                const QString text =
                    esito.FileNonLeggibile()
                        ? esito.Messaggio
                        : Format(u"[Topologia] \"%s\"\n%s"_s, {a_fileName, risultato.Messaggi.join(QLatin1Char('\n'))});
                a_log->WriteLine(text);
            }
        } catch (const std::exception&) {
            // The log line never changes the result.
        }
    }
    return risultato;
}

// Errors raised while reading the tree become a message and a null result here. A null value
// stands for text that did not parse. The duplicate check comes last because it walks the finished
// tree, and it only reports.
std::unique_ptr<TObject> TCalvexa_Topologia_JsonReader::JSONValue_to_ModelList(const TJSONValue* a_jv, TObject*) {
    if (!a_jv) {
        AddMessage(u"[Topologia] Il testo non è JSON valido."_s);
        return nullptr;
    }
    const TJSONObject* jo = a_jv->AsObject();
    if (!jo) {
        AddMessage(Format(u"[Topologia] Il documento è un %s, non un oggetto."_s, {KindName(a_jv)}));
        return nullptr;
    }
    try {
        std::unique_ptr<TTopologia> topologia = LeggiTopologiaDaOggetto(jo);
        if (topologia) ControllaIdDuplicati(topologia.get());
        return topologia;
    } catch (const std::exception& e) {
        const QString text = ExceptionMessageText(e);
        // Errors from a beach already start with [Spiaggia]; one from a member of the topology
        // starts with its quoted name and gets the [Topologia] tag here.
        AddMessage(text.startsWith(QLatin1Char('[')) ? text : u"[Topologia] "_s + text);
        return nullptr;
    }
}

// The topology's own members are not caught here: one damaged number or date refuses the document.
// A missing beach list gives null rather than an empty topology, so a damaged file is not taken
// for one without beaches.
std::unique_ptr<TTopologia> TCalvexa_Topologia_JsonReader::LeggiTopologiaDaOggetto(const TJSONObject* a_jo) {
    auto topologia = std::make_unique<TTopologia>();
    topologia->ProgettoUID = ReadString(a_jo, u"ProgettoUID"_s);
    topologia->RevisioneUID = ReadString(a_jo, u"RevisioneUID"_s);
    topologia->Nome = ReadString(a_jo, u"Nome"_s);
    topologia->Descrizione = ReadString(a_jo, u"Descrizione"_s);
    topologia->CreatoDa = ReadString(a_jo, u"CreatoDa"_s);
    topologia->DataOraDiCreazione = LeggiData(a_jo, u"DataOraDiCreazione"_s);
    topologia->ModificatoDa = ReadString(a_jo, u"ModificatoDa"_s);
    topologia->DataOraDiUltimaModifica = LeggiData(a_jo, u"DataOraDiUltimaModifica"_s);
    topologia->NumeroDiModifiche = LeggiIntero(a_jo, u"NumeroDiModifiche"_s);

    const TJSONObject* spiagge = GetObject(a_jo, u"Spiagge"_s);
    if (!spiagge) {
        AddMessage(Format(u"[Topologia] \"Spiagge\" manca o non è un oggetto (%s)."_s,
                          {KindName(a_jo->GetValue(u"Spiagge"_s))}));
        return nullptr;
    }
    TElencoDi_Spiaggia* elenco = topologia->Spiagge();
    elenco->Clear();
    const TJSONArray* items = GetArray(spiagge, u"items"_s);
    if (!items) {
        AddMessage(Format(u"[Topologia] \"Spiagge\": \"items\" manca o non è un array (%s)."_s,
                          {KindName(spiagge->GetValue(u"items"_s))}));
        return nullptr;
    }
    // The beach count is only a hint: beaches are taken as they come.
    int index = 0;
    for (const TJSONValue* el : *items) {
        // Counts from 1 and includes the skipped elements, so the number in the message is the
        // element's place in the file.
        ++index;
        const TJSONObject* jo = el->AsObject();
        if (!jo) {
            AddMessage(Format(u"[Spiaggia] Elemento %d di \"items\" ignorato: è un %s, non un oggetto."_s,
                              {index, KindName(el)}));
            continue;
        }
        std::unique_ptr<TSpiaggia> spiaggia = LeggiSpiaggia(jo);
        // Taken before the move, which leaves spiaggia null; the message below still needs the
        // name.
        const QString nome = spiaggia->GetCodiceENome();
        if (!elenco->Add(std::move(spiaggia)))
            AddMessage(
                Format(u"[Spiaggia] Oltre le %d spiagge: \"%s\" ignorata."_s, {TElencoDi_Spiaggia::kMaxSpiagge, nome}));
    }
    return topologia;
}

// Order matters here. Name and code are read first because the messages further down identify the
// beach by them, and VersioneEditor comes before the sectors because it decides how strictly their
// spots are checked. Errors are not swallowed; those of the grid just get the beach's name added,
// so whatever is raised here refuses the whole document.
std::unique_ptr<TSpiaggia> TCalvexa_Topologia_JsonReader::LeggiSpiaggia(const TJSONObject* a_jo) {
    auto spiaggia = std::make_unique<TSpiaggia>();
    spiaggia->Id = ReadString(a_jo, u"Id"_s);
    spiaggia->Nome = ReadString(a_jo, u"Nome"_s);
    spiaggia->Codice = ReadString(a_jo, u"Codice"_s);
    spiaggia->PosizioneOrdinale = LeggiIntero(a_jo, u"posizioneOrdinale"_s);
    spiaggia->BackgroundImageMode = LeggiIntero(a_jo, u"BackgroundImageMode"_s);
    spiaggia->BackgroundColor = LeggiColore(a_jo, u"backgroundColor"_s);

    const QString percorso = ReadString(a_jo, u"ImmagineDiSfondoPercorsoENome"_s);
    QString motivo;
    spiaggia->ImmagineDiSfondoPercorsoENome = TPercorsoImmagineDiProgetto::RisolviPercorsoLetto(percorso, &motivo);
    // A reason is only reported; the beach is kept with whatever path came back.
    if (!motivo.isEmpty()) AddMessage(Format(u"[Spiaggia] \"%s\": %s"_s, {spiaggia->GetCodiceENome(), motivo}));

    spiaggia->SetBackgroundBitmapAsBytes(
        TBitmapBase64Serializer::Base64StringToBytes(ReadString(a_jo, u"sfondoBitmap"_s)));
    spiaggia->Colore = LeggiColore(a_jo, u"Colore"_s);
    spiaggia->Larghezza = LeggiSingle(a_jo, u"Larghezza"_s);
    spiaggia->Altezza = LeggiSingle(a_jo, u"Altezza"_s);
    spiaggia->VersioneEditor = LeggiIntero(a_jo, u"VersioneEditor"_s);
    spiaggia->Rows = LeggiIntero(a_jo, u"Rows"_s);
    spiaggia->Columns = LeggiIntero(a_jo, u"Columns"_s);
    // Throws on each call. It puts the beach in front, because RaiseMember knows just the member's
    // name.
    const auto grigliaFuoriLimiti = [&](const QString& a_testo) {
        throw Exception(Format(u"[Spiaggia] \"%s\": %s"_s, {spiaggia->GetCodiceENome(), a_testo}));
    };
    try {
        // First row and first column stop at 79, one below the longest side, while the two sizes
        // may go from 0 to 80.
        spiaggia->GridFirstRow = LeggiInteroTra(a_jo, u"GridFirstRow"_s, 0, kGriglia_LatoMassimo - 1);
        spiaggia->GridFirstColumn = LeggiInteroTra(a_jo, u"GridFirstColumn"_s, 0, kGriglia_LatoMassimo - 1);
        spiaggia->GridRows = LeggiInteroTra(a_jo, u"GridRows"_s, 0, kGriglia_LatoMassimo);
        spiaggia->GridColumns = LeggiInteroTra(a_jo, u"GridColumns"_s, 0, kGriglia_LatoMassimo);
    } catch (const std::exception& e) {
        grigliaFuoriLimiti(ExceptionMessageText(e));
    }
    // Each side alone may reach 80, so the pair needs its own test: 80 by 40 and 40 by 80 pass, 41
    // by 41 is refused.
    if (spiaggia->GridRows > kGriglia_LatoCortoMassimo && spiaggia->GridColumns > kGriglia_LatoCortoMassimo)
        grigliaFuoriLimiti(Format(u"\"GridColumns\" %d e \"GridRows\" %d: la griglia è al massimo di %d colonne "
                                  u"per %d file o di %d colonne per %d file"_s,
                                  {spiaggia->GridColumns, spiaggia->GridRows, kGriglia_LatoMassimo,
                                   kGriglia_LatoCortoMassimo, kGriglia_LatoCortoMassimo, kGriglia_LatoMassimo}));

    // Without a "Settori" member the beach has no sectors and no message is added; a member of
    // another kind is reported. The beach is kept in both cases.
    if (const TJSONObject* settori = GetObject(a_jo, u"Settori"_s))
        LeggiSettori(settori, spiaggia.get());
    else if (a_jo->GetValue(u"Settori"_s))
        AddMessage(Format(u"[Spiaggia] \"%s\": \"Settori\" è un %s, non un oggetto: spiaggia senza settori."_s,
                          {spiaggia->GetCodiceENome(), KindName(a_jo->GetValue(u"Settori"_s))}));
    return spiaggia;
}

// Unlike the number of beaches, the count is binding here. A sector that LeggiSettore gave up on
// is not added, so a file declaring 4 sectors with one of them damaged ends with 3 and raises,
// which refuses the document. That keeps a beach with a lost sector from passing for a complete
// one.
void TCalvexa_Topologia_JsonReader::LeggiSettori(const TJSONObject* a_jo, TSpiaggia* a_spiaggia) {
    TElencoDi_Settore* settori = a_spiaggia->Settori();
    settori->Clear();
    const int32_t count = LeggiIntero(a_jo, u"count"_s);
    const TJSONArray* items = GetArray(a_jo, u"items"_s);
    if (!items)
        throw Exception(Format(u"[Spiaggia] \"%s\": \"Settori\": \"items\" manca o non è un array."_s,
                               {a_spiaggia->GetCodiceENome()}));
    int index = 0;
    for (const TJSONValue* el : *items) {
        ++index;
        const TJSONObject* jo = el->AsObject();
        if (!jo)
            throw Exception(Format(u"[Spiaggia] \"%s\": elemento %d di \"Settori\" è un %s, non un oggetto."_s,
                                   {a_spiaggia->GetCodiceENome(), index, KindName(el)}));
        // A version above 1 means a beach of the grid editor; the flag travels down to LeggiCella.
        if (std::unique_ptr<TSettore> settore = LeggiSettore(jo, a_spiaggia->VersioneEditor > 1))
            settori->Add(std::move(settore));
    }
    if (settori->Count() != count)
        throw Exception(Format(u"[Spiaggia] \"%s\": \"Settori\" dichiara %d settori, letti %d."_s,
                               {a_spiaggia->GetCodiceENome(), count, settori->Count()}));
}

// An error within the sector becomes a message and null, and LeggiSettori then notices the
// shortfall by its count. Name and code are read before the spots, since LeggiCelle names the
// sector in its errors.
std::unique_ptr<TSettore> TCalvexa_Topologia_JsonReader::LeggiSettore(const TJSONObject* a_jo, bool a_grigliaEditor) {
    try {
        auto settore = std::make_unique<TSettore>();
        settore->SettoreId = ReadString(a_jo, u"Id"_s);
        settore->SettoreNome = ReadString(a_jo, u"Nome"_s);
        settore->SettoreCodice = ReadString(a_jo, u"Codice"_s);
        settore->SettoreColore = LeggiColore(a_jo, u"Colore"_s);
        settore->TipoCella = LeggiIntero(a_jo, u"tipoCella"_s);
        settore->PosizioneTestoNellaCella = LeggiIntero(a_jo, u"posizioneTestoNellaCella"_s);
        settore->PerimeterVisible = LeggiFlag(a_jo, u"perimeterVisible"_s);
        settore->BackgroundVisible = LeggiFlag(a_jo, u"backgroundVisible"_s);
        settore->BackgroundOpacity = LeggiSingle(a_jo, u"backgroundOpacity"_s);
        settore->FilaLogica_Offset = LeggiIntero(a_jo, u"filaLOffs"_s);
        settore->ColonnaLogica_Offset = LeggiIntero(a_jo, u"colonnaLOffs"_s);
        settore->PosizioneX = LeggiSingle(a_jo, u"PosX"_s);
        settore->PosizioneY = LeggiSingle(a_jo, u"PosY"_s);

        // Optional: without it the sector keeps the layout values it was made with.
        if (const TJSONObject* lr = GetObject(a_jo, u"LayoutRegolare"_s)) {
            TSettore_LayoutRegolare* layout = settore->LayoutRegolare();
            layout->Righe = LeggiIntero(lr, u"righe"_s);
            layout->Colonne = LeggiIntero(lr, u"colonne"_s);
            layout->CalcolaAutomaticamente = LeggiFlag(lr, u"auto"_s);
            layout->Larghezza = LeggiSingle(lr, u"larghezza"_s);
            layout->Altezza = LeggiSingle(lr, u"altezza"_s);
            layout->DimensioniDellaCellaFissate = LeggiFlag(lr, u"cellaUsaDim"_s);
            layout->Cella_Larghezza = LeggiSingle(lr, u"cellaLarghezza"_s);
            layout->Cella_Altezza = LeggiSingle(lr, u"cellaAltezza"_s);
            layout->DistanzaTraLeRighe = LeggiSingle(lr, u"cellaDistTraRighe"_s);
            layout->DistanzaTraLeColonne = LeggiSingle(lr, u"cellaDistTraColonne"_s);
        }
        if (const TJSONObject* celle = GetObject(a_jo, u"Celle"_s)) LeggiCelle(celle, settore.get(), a_grigliaEditor);
        return settore;
    } catch (const std::exception& e) {
        AddMessage(Format(u"[Settore] %s"_s, {ExceptionMessageText(e)}));
        return nullptr;
    }
}

void TCalvexa_Topologia_JsonReader::LeggiCelle(const TJSONObject* a_jo, TSettore* a_settore, bool a_grigliaEditor) {
    TElencoDi_CellaNelSettore* celle = a_settore->Celle();
    celle->Clear();
    const int32_t count = LeggiIntero(a_jo, u"count"_s);
    const TJSONArray* items = GetArray(a_jo, u"items"_s);
    if (!items)
        throw Exception(Format(u"\"%s\": \"Celle\": \"items\" manca o non è un array."_s,
                               {a_settore->Get_Nome_o_Codice_o_Empty()}));
    int index = 0;
    for (const TJSONValue* el : *items) {
        ++index;
        const TJSONObject* jo = el->AsObject();
        if (!jo)
            throw Exception(Format(u"\"%s\": elemento %d di \"Celle\" è un %s, non un oggetto."_s,
                                   {a_settore->Get_Nome_o_Codice_o_Empty(), index, KindName(el)}));
        if (std::unique_ptr<TCellaNelSettore> cella = LeggiCella(jo, a_grigliaEditor)) celle->Add(std::move(cella));
    }
    // Same binding count as for the sectors: 10 declared spots with one refused leave 9, and the
    // throw makes LeggiSettore drop the sector, which in turn fails the count of its beach.
    if (celle->Count() != count)
        throw Exception(Format(u"\"%s\": \"Celle\" dichiara %d celle, lette %d."_s,
                               {a_settore->Get_Nome_o_Codice_o_Empty(), count, celle->Count()}));
}

// The error stops here so that the loop in LeggiCelle goes on: several damaged spots of a sector
// each get their own message before the count is checked.
std::unique_ptr<TCellaNelSettore> TCalvexa_Topologia_JsonReader::LeggiCella(const TJSONObject* a_jo,
                                                                           bool a_grigliaEditor) {
    try {
        auto cella = std::make_unique<TCellaNelSettore>();
        cella->CellaId = ReadString(a_jo, u"cellaId"_s);
        cella->Codice = ReadString(a_jo, u"codice"_s);
        cella->RisorsaId = ReadString(a_jo, u"risorsaId"_s);
        cella->Numero = LeggiIntero(a_jo, u"num"_s);
        cella->NumeroNelSettore = LeggiIntero(a_jo, u"numRel"_s);
        cella->FilaPerListino = LeggiIntero(a_jo, u"filaPL"_s);
        // On a grid editor's beach the largest row and column give the daily grids' size; on a
        // beach of the free editor they drive nothing and are kept as they come.
        cella->RigaFisica = a_grigliaEditor ? LeggiInteroTra(a_jo, u"riga"_s, 0, kGriglia_LatoMassimo)
                                            : LeggiIntero(a_jo, u"riga"_s);
        cella->Colonna = a_grigliaEditor ? LeggiInteroTra(a_jo, u"colonna"_s, 0, kGriglia_LatoMassimo)
                                         : LeggiIntero(a_jo, u"colonna"_s);
        cella->PostoNellaFila = LeggiIntero(a_jo, u"postoNellaFilaNum"_s);
        cella->Visibile = LeggiFlag(a_jo, u"visibile"_s);
        cella->Layout_PosX = LeggiSingle(a_jo, u"px"_s);
        cella->Layout_PosY = LeggiSingle(a_jo, u"py"_s);
        cella->Layout_Larghezza = LeggiSingle(a_jo, u"sw"_s);
        cella->Layout_Altezza = LeggiSingle(a_jo, u"sh"_s);
        cella->Layout_Angolo = LeggiSingle(a_jo, u"la"_s);
        cella->TipoCella = LeggiIntero(a_jo, u"tipo"_s);
        cella->Descrizione = ReadString(a_jo, u"desc"_s);
        cella->PacchettoPredefinitoId = ReadString(a_jo, u"ppreid"_s);
        cella->SogliaOccupazione = LeggiIntero(a_jo, u"sogliao"_s);
        QStringList altri;
        (void)ReadStringArrayIntoList(a_jo, u"add_spotIds"_s, false, altri, Qt::CaseInsensitive);
        // Empty ids are dropped first; a list with nothing else in it is treated like a missing
        // one.
        altri.removeAll(QString());
        if (!altri.isEmpty()) cella->AggiungiAnche_Assign(&altri);
        return cella;
    } catch (const std::exception& e) {
        AddMessage(Format(u"[Cella] %s"_s, {ExceptionMessageText(e)}));
        return nullptr;
    }
}

// The sets span the whole topology, so an id repeated on two beaches is found too. Sector and spot
// ids are kept apart: a spot may share its id with a sector without a message. An id used three
// times is reported twice.
void TCalvexa_Topologia_JsonReader::ControllaIdDuplicati(const TTopologia* a_topologia) {
    // A repeated id is kept as it is (the finders answer the first), but it is reported.
    QSet<QString> settori, celle;
    for (const auto& spiaggia : a_topologia->Spiagge()->List()) {
        for (const auto& settore : spiaggia->Settori()->ReadOnlyList()) {
            // Empty ids are let through, otherwise the second sector without an id would be
            // reported as repeating the first.
            if (!settore->SettoreId.isEmpty() && Q_UNLIKELY(settori.contains(settore->SettoreId)))
                AddMessage(Format(u"[Settore] Id ripetuto \"%s\": vale il primo settore."_s, {settore->SettoreId}));
            settori.insert(settore->SettoreId);
            for (const auto& cella : settore->Celle()->List()) {
                if (!cella->CellaId.isEmpty() && Q_UNLIKELY(celle.contains(cella->CellaId)))
                    AddMessage(Format(u"[Cella] Id ripetuto \"%s\" (settore \"%s\"): vale la prima cella."_s,
                                      {cella->CellaId, settore->Get_Nome_o_Codice_o_Empty()}));
                celle.insert(cella->CellaId);
            }
        }
    }
}
