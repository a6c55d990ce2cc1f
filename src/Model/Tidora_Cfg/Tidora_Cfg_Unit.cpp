/*
 * Keeps the settings of the TV page in a JSON file and checks them on the way in and out. Loading
 * goes from the local file helper through LeggiFile to the reader, which fills a model and lists
 * the values it had to replace. Saving checks the limits, looks at the file already there, stamps
 * the model, has the writer build the text and then writes it. The reader, the writer and the
 * model's own check share the same limits and member names, so what one refuses the others refuse
 * too. A damaged file is reported in a text for the user and has to be copied before a save may
 * replace it.
 */
#include "Model/Tidora_Cfg/Tidora_Cfg_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QFile>
#include <cmath>

#include "Foundation/CopiaDiRiserva_Unit.h"
#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FileDiagnostica_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/JSONNumeriNeiLimiti_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace tidora_cfg_detail {
// The member names used in more than one place: the reader, the writer and, for the limited
// values, the messages. Changing one makes the member in existing files read as missing.
const QString kRoot = u"calvexa_tv_show_cfg"_s;
const QString kUdM = u"eseguiIntervallo_valoreUdM"_s;
const QString kValore = u"eseguiIntervallo_valore"_s;
const QString kFontSize = u"spotCode_fontSize"_s;
const QString kMarginTop = u"marginTop"_s;
const QString kMarginBottom = u"marginBottom"_s;
const QString kMarginLeft = u"marginLeft"_s;
const QString kMarginRight = u"marginRight"_s;

// The number 1 or the literal true.
bool LeggiFlag(const TJSONObject* a_jo, const QString& a_name) {
    // A missing object or member, or a value of another kind, is simply false and is not told as
    // damage.
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    if (!v) return false;
    if (v->IsTrue()) return true;
    if (v->IsNumber()) return v->Value().trimmed() == u"1"_s;
    return false;
}

using N = TJSONNumeriNeiLimiti;

// Seventeen significant digits identify a double exactly. With Qt's default of six, 59.00001 would
// be shown as 59 and the message would call a value out of range that looks within 5..59.
QString Testo(double a_value) { return QString::number(a_value, 'g', 17); }

// Why the interval cannot be kept: its unit outside the enumeration or its value outside the
// unit's limits; empty when it can.
QString IntervalloFuoriLimite(int64_t a_udm, double a_valore, const QString& a_udmText, const QString& a_valoreText) {
    // The unit is checked before it is cast, because GetLimits raises for a value outside the
    // enumeration. A wrong unit is told alone, since without it there are no limits to hold the
    // value against.
    if (a_udm < 0 || a_udm > 3) return N::FuoriDaiLimiti(kUdM, a_udmText, u"0"_s, u"3"_s);
    if (TTidora_Cfg_Limiti::Intervallo(a_udm, a_valore)) return QString();
    int32_t lo = 0, hi = 0;
    (void)TTidora_Cfg_EseguiOgni_Enum_Helper::GetLimits(TTidora_Cfg_EseguiOgni_Enum(a_udm), lo, hi);
    // For example 90 with the unit minutes is told with the limits 5 and 59; with the unit not
    // specified both limits are 0.
    return N::FuoriDaiLimiti(kValore, a_valoreText, QString::number(lo), QString::number(hi));
}

// The members of one object, each read on its own: a value that cannot be kept is told in the
// list and gives the member's default, so the others still read.
class TLettura {
public:
    // Keeps a pointer and a reference, so the JSON object and the damage list must outlive this
    // reader.
    TLettura(const TJSONObject* a_jo, TJSONNumeriNeiLimiti& a_danni) : FJo(a_jo), FDanni(a_danni) {}

    // The member as a_read gives it (0 when missing); false, told and 0 for a value of another
    // kind, which a_read refuses by raising.
    template <typename T, typename F>
    bool Valore(const QString& a_name, F a_read, T& a_value) {
        // Reset first, so that a read that raises leaves 0 and not the caller's earlier value.
        a_value = T();
        try {
            a_value = a_read(FJo, a_name);
            return true;
        } catch (const std::exception&) {
            // The exception stops here. If it went on to String_in_Obj, one bad member would clear
            // the whole model instead of costing only its own value.
            FDanni.Nota(N::NonValido(a_name, TQBX_Json_ReaderBase::ReadValueAsText(FJo, a_name)));
            return false;
        }
    }
    // A number, or a string holding one.
    bool Numero(const QString& a_name, double& a_value) {
        return Valore(a_name, &TQBX_Json_ReaderBase::ReadDouble, a_value);
    }
    bool Intero(const QString& a_name, int64_t& a_value) {
        return Valore(a_name, &TQBX_Json_ReaderBase::ReadInt64, a_value);
    }
    // A number within 0..a_max; 0 otherwise.
    float Limitato(const QString& a_name, double a_max) { return FDanni.Single(FJo, a_name, 0, float(a_max), 0); }
    // The unsigned decimal text of a 32-bit colour; blank is 0.
    uint32_t Colore(const QString& a_name) {
        const QString t = TQBX_Json_ReaderBase::ReadString(FJo, a_name).trimmed();
        if (t.isEmpty()) return 0;
        bool ok = false;
        const qulonglong v = t.toULongLong(&ok);
        // Parsing in 64 bits separates two kinds of damage: 4294967296 parses and is told as out
        // of limits, while a text that is no number, or exceeds even 64 bits, is told as not
        // valid.
        if (ok && v <= 0xFFFFFFFFull) return uint32_t(v);
        FDanni.Nota(ok ? N::FuoriDaiLimiti(a_name, t, u"0"_s, u"4294967295"_s) : N::NonValido(a_name, t));
        return 0;
    }
    // The lambda supplies the third argument of ReadDateTime, because Valore calls its reader with
    // two. The result can be dropped: on failure the damage is already noted and v is 0.
    TDateTime Data(const QString& a_name) {
        TDateTime v = 0;
        (void)Valore(
            a_name,
            [](const TJSONObject* a_jo, const QString& a_n) {
                return TQBX_Json_ReaderBase::ReadDateTime(a_jo, a_n, true);
            },
            v);
        return v;
    }

private:
    const TJSONObject* FJo;
    TJSONNumeriNeiLimiti& FDanni;
};

// The file as its reader finds it. Damaged: it exists and does not read, or holds a value out
// of its range; then MotivoCopia is why its ".bak" could not be kept (empty when kept).
struct TLetturaFile {
    // Null when the file is missing or cannot be read. It can be set together with Danno, when
    // only single values were replaced by their defaults.
    std::unique_ptr<TTidora_Cfg> Cfg;
    bool Esiste = false;
    QString Danno;
    QString MotivoCopia;
};

// Reads the settings file and sorts the outcome: missing (all fields at their start values), good
// (Cfg without Danno) or damaged (Danno set, Cfg only if the rest could be read). Reading is not
// free of side effects, since a damaged file is handed to CopiaDiRiserva_Conserva here. SaveToFile
// counts on that.
TLetturaFile LeggiFile() {
    TLetturaFile r;
    const QString path = TTidora_Cfg_LocalFileHelper::GetFilePathAndName();
    // A missing file is no damage, so the first save can create it without a copy.
    if (!TDOSHelper::FileExists(path)) return r;
    r.Esiste = true;
    TTidora_Cfg_JSONReader reader;
    QString text;
    QString motivo;
    if (!reader.ReadFile_AsString(u"tidoraCfg.json"_s, path, text)) {
        motivo = JSONFile_MotivoNonLeggibile(path);
    } else if (IsEmptyJSONText(text)) {
        // No writer of ours leaves it so, a write that did not end does: read as the empty text
        // is, it would switch the TV page off without a word.
        motivo = u"il file è vuoto"_s;
    } else {
        // This call also fills reader.Danni(), so the list may be consulted only after it.
        r.Cfg = reader.String_to_Obj(text);
        if (!r.Cfg) motivo = JSONFile_MotivoNonLeggibile(path);
    }
    // The reader's own messages serve only when the file check gave no reason. The final full
    // stops are cut because the sentence built below adds its own.
    if (!r.Cfg && motivo.isEmpty()) motivo = reader.ErrorsText().trimmed();
    while (motivo.endsWith(u'.')) motivo.chop(1);
    // A good file leaves before the copy step, so only a damaged one is ever passed to it.
    if (r.Cfg && reader.Danni().isEmpty()) return r;
    // The copy comes before the message, which tells the user how the copy went.
    r.MotivoCopia = CopiaDiRiserva_Conserva(path);
    const QString copia = CopiaDiRiserva_Frase(path, r.MotivoCopia);
    r.Danno = r.Cfg ? Format(
                          u"Le impostazioni della pagina TV \"%s\" contengono valori non validi, sostituiti da quelli "
                          u"predefiniti: %s %s"_s,
                          {path, reader.Danni().join(u' '), copia})
                    : Format(u"Le impostazioni della pagina TV \"%s\" non possono essere lette: %s. %s"_s,
                             {path, motivo, copia});
    return r;
}
}  // namespace tidora_cfg_detail
namespace TidoraCfg_D = tidora_cfg_detail;

QString TTidora_Cfg_EseguiOgni_Enum_Helper::ToDisplayText(TTidora_Cfg_EseguiOgni_Enum a_value) {
    switch (a_value) {
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_NonSpecificato: return u"Non specificato"_s;
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Minuti: return u"minuti"_s;
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Ore: return u"ore"_s;
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Giorni: return u"giorni"_s;
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    throw Exception(u"Error Message"_s);
}

// Gives the inclusive limits of the interval for a unit. The result is false for the unspecified
// unit, yet the limits are filled with 0 and 0, so callers in this file ignore the result and
// compare with the limits directly. A value outside the enumeration raises.
bool TTidora_Cfg_EseguiOgni_Enum_Helper::GetLimits(TTidora_Cfg_EseguiOgni_Enum a_value, int32_t& a_min,
                                                   int32_t& a_max) {
    switch (a_value) {
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_NonSpecificato: a_min = 0; a_max = 0; return false;
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Minuti: a_min = 5; a_max = 59; return true;
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Ore: a_min = 1; a_max = 96; return true;
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Giorni: a_min = 1; a_max = 30; return true;
    }
    throw Exception(u"Error Message"_s);
}

// Whether unit and value fit together. The unit comes as a raw 64-bit number so that it can be
// checked before the cast. Fractions pass: 1.5 hours lies within 1..96, 4 minutes fails against
// 5..59, and without a unit only 0 passes. NaN fails both comparisons and is refused.
bool TTidora_Cfg_Limiti::Intervallo(int64_t a_udm, double a_value) {
    if (a_udm < 0 || a_udm > 3) return false;
    int32_t lo = 0, hi = 0;
    (void)TTidora_Cfg_EseguiOgni_Enum_Helper::GetLimits(TTidora_Cfg_EseguiOgni_Enum(a_udm), lo, hi);
    return a_value >= lo && a_value <= hi;
}

// A new model has an identity of its own at once. Clear, DeepCopy and the reader replace it, so a
// model that was loaded or cloned does not keep the one made here.
TTidora_Cfg::TTidora_Cfg() {
    Create_UID = TQBX_GUIDHelper::NewGUID_AsString();
    Create_DateTimeUTC = TClock::NowUTC();
}

TTidora_Cfg::~TTidora_Cfg() = default;

// Empties the identity too, and switches the sea strip and spot codes off, so a cleared model
// differs from the defaults of ImpostaDefaults. A new field has to be added here and in DeepCopy,
// the reader and the writer, or it is left behind on one of these paths.
void TTidora_Cfg::Clear() {
    Create_UID.clear();
    Create_DateTimeUTC = 0;
    LastWrite_UID.clear();
    LastWrite_DateTimeUTC = 0;
    Calvexa_TVShow_IsEnabled = false;
    EseguiOgni_Valore = Currency();
    EseguiOgni_UdM = TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_NonSpecificato;
    SpiaggiaId.clear();
    PersonalizzaColoreSpiaggia = false;
    ColoreSpiaggiaPersonalizzato = 0;
    MostraPosizioneDelMare = false;
    MostraDataOraAggiornamento = false;
    MostraCodicePostoSpiaggia = false;
    CodicePostoSpiaggia_FontSize = 0;
    CodicePostoSpiaggia_Color_Available = 0;
    CodicePostoSpiaggia_Color_NotAvailable = 0;
    Spiaggia_MarginTop = 0;
    Spiaggia_MarginBottom = 0;
    Spiaggia_MarginLeft = 0;
    Spiaggia_MarginRight = 0;
}

// The clone carries the source's Create_UID and dates, not the ones its constructor made: it is
// the same settings, not a new set.
std::unique_ptr<TTidora_Cfg> TTidora_Cfg::DeepClone() const {
    auto r = std::make_unique<TTidora_Cfg>();
    r->DeepCopy(this);
    return r;
}

// Clears first, so a null source leaves an empty model and not the previous values.
void TTidora_Cfg::DeepCopy(const TTidora_Cfg* a_source) {
    Clear();
    if (!a_source || a_source == this) return;
    Create_UID = a_source->Create_UID;
    Create_DateTimeUTC = a_source->Create_DateTimeUTC;
    LastWrite_UID = a_source->LastWrite_UID;
    LastWrite_DateTimeUTC = a_source->LastWrite_DateTimeUTC;
    Calvexa_TVShow_IsEnabled = a_source->Calvexa_TVShow_IsEnabled;
    EseguiOgni_Valore = a_source->EseguiOgni_Valore;
    EseguiOgni_UdM = a_source->EseguiOgni_UdM;
    SpiaggiaId = a_source->SpiaggiaId;
    PersonalizzaColoreSpiaggia = a_source->PersonalizzaColoreSpiaggia;
    ColoreSpiaggiaPersonalizzato = a_source->ColoreSpiaggiaPersonalizzato;
    MostraPosizioneDelMare = a_source->MostraPosizioneDelMare;
    MostraDataOraAggiornamento = a_source->MostraDataOraAggiornamento;
    MostraCodicePostoSpiaggia = a_source->MostraCodicePostoSpiaggia;
    CodicePostoSpiaggia_FontSize = a_source->CodicePostoSpiaggia_FontSize;
    CodicePostoSpiaggia_Color_Available = a_source->CodicePostoSpiaggia_Color_Available;
    CodicePostoSpiaggia_Color_NotAvailable = a_source->CodicePostoSpiaggia_Color_NotAvailable;
    Spiaggia_MarginTop = a_source->Spiaggia_MarginTop;
    Spiaggia_MarginBottom = a_source->Spiaggia_MarginBottom;
    Spiaggia_MarginLeft = a_source->Spiaggia_MarginLeft;
    Spiaggia_MarginRight = a_source->Spiaggia_MarginRight;
}

// SaveToFile calls this just before it builds the text, so each file written carries a new write
// identity and time.
void TTidora_Cfg::ImpostaModificato() {
    LastWrite_UID = TQBX_GUIDHelper::NewGUID_AsString();
    LastWrite_DateTimeUTC = TClock::NowUTC();
}

// Clear has to come first, because it would wipe the identity and flags set after it. The show
// stays disabled with interval 0 and no unit, a pair within the limits, so SaveToFile accepts
// these defaults.
void TTidora_Cfg::ImpostaDefaults() {
    Clear();
    Create_UID = TQBX_GUIDHelper::NewGUID_AsString();
    Create_DateTimeUTC = TClock::NowUTC();
    MostraPosizioneDelMare = true;
    MostraDataOraAggiornamento = false;
    MostraCodicePostoSpiaggia = true;
}

// The interval in whole minutes, 0 when the show is disabled or has no unit; callers must take 0
// as no interval. The value is multiplied before it is cut, so fractions of larger units count:
// 1.5 hours give 90 and 2 days give 2880, while 5.9 minutes give 5.
int32_t TTidora_Cfg::EseguiOgni_GetMinuti() const {
    if (!Calvexa_TVShow_IsEnabled) return 0;
    const double v = EseguiOgni_Valore.ToDouble();
    switch (EseguiOgni_UdM) {
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_NonSpecificato: return 0;
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Minuti: return int32_t(std::trunc(v));
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Ore: return int32_t(std::trunc(v * 60));
        case TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Giorni: return int32_t(std::trunc(v * 1440));
    }
    throw Exception(u"Error Message"_s);
}

// Collects a message for each value outside its limits and joins them, so the user sees them
// together. Empty means the model can be written: the writer and SaveToFile both decide by that.
QString TTidora_Cfg::ValoriFuoriLimite() const {
    QStringList l;
    const QString intervallo = TidoraCfg_D::IntervalloFuoriLimite(int64_t(EseguiOgni_UdM), EseguiOgni_Valore.ToDouble(),
                                                                  QString::number(int(EseguiOgni_UdM)),
                                                                  TidoraCfg_D::Testo(EseguiOgni_Valore.ToDouble()));
    if (!intervallo.isEmpty()) l << intervallo;
    const auto limitato = [&l](const QString& a_name, float a_value, double a_max) {
        // Written as a negated range test so that NaN, which fails each comparison, is told as
        // well; testing for below 0 or above the maximum would let it pass.
        if (!(a_value >= 0 && a_value <= a_max))
            l << TJSONNumeriNeiLimiti::FuoriDaiLimiti(a_name, TidoraCfg_D::Testo(a_value), u"0"_s, TidoraCfg_D::Testo(a_max));
    };
    limitato(TidoraCfg_D::kFontSize, CodicePostoSpiaggia_FontSize, TTidora_Cfg_Limiti::kFontSize_Max);
    limitato(TidoraCfg_D::kMarginTop, Spiaggia_MarginTop, TTidora_Cfg_Limiti::kMargine_Max);
    limitato(TidoraCfg_D::kMarginBottom, Spiaggia_MarginBottom, TTidora_Cfg_Limiti::kMargine_Max);
    limitato(TidoraCfg_D::kMarginLeft, Spiaggia_MarginLeft, TTidora_Cfg_Limiti::kMargine_Max);
    limitato(TidoraCfg_D::kMarginRight, Spiaggia_MarginRight, TTidora_Cfg_Limiti::kMargine_Max);
    return l.join(u' ');
}

// Fills the model from a JSON text and has three outcomes. True with an empty Danni means that no
// value was refused; true with entries means that those values were replaced by defaults; false
// means that nothing could be used and the model is empty. Earlier content of the model and of
// Danni is dropped first, so both can be reused.
bool TTidora_Cfg_JSONReader::String_in_Obj(const QString& a_text, TTidora_Cfg* a_model) {
    Q_ASSERT(a_model);
    // Q_ASSERT vanishes in release builds, so this check is what protects them from a null model.
    if (!a_model) return false;
    a_model->Clear();
    FDanni.clear();
    // Empty text succeeds with a cleared model. For a file that would hide a broken write, which
    // is why LeggiFile rejects it before it gets here.
    if (IsEmptyJSONText(a_text)) return true;
    try {
        const std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_text);
        if (!root) {
            AddMessage(u"[TTidora_Cfg_JSONReader].String_in_Obj ERR! Not a JSON object."_s);
            return false;
        }
        const TJSONObject* jo = GetObject(root.get(), TidoraCfg_D::kRoot);
        // Without the named wrapper the members are looked for in the root itself. In both cases
        // jo points into root, which must live until the last member is read.
        if (!jo) jo = root.get();
        TJSONNumeriNeiLimiti danni(TJSONNumeriNeiLimiti_Forma::FuoriDaiLimiti);
        TidoraCfg_D::TLettura l(jo, danni);
        a_model->Create_UID = ReadString(jo, u"create_uid"_s);
        a_model->Create_DateTimeUTC = l.Data(u"create_dt_utc"_s);
        a_model->LastWrite_UID = ReadString(jo, u"lastwrite_uid"_s);
        a_model->LastWrite_DateTimeUTC = l.Data(u"lastwrite_dt_utc"_s);
        a_model->Calvexa_TVShow_IsEnabled = TidoraCfg_D::LeggiFlag(jo, u"enabled"_s);
        // The interval is kept or dropped as a pair: a value means nothing without its unit.
        double valore = 0;
        int64_t udm = 0;
        // A missing value and unit read as 0 and 0, which is a valid pair. If the value cannot be
        // read, the unit is not tried, and both stay as Clear left them.
        if (l.Numero(TidoraCfg_D::kValore, valore) && l.Intero(TidoraCfg_D::kUdM, udm)) {
            // The message gets the texts as they stand in the file, so the user can find them
            // there. For 90 minutes the unit is dropped along with the value, although it is valid
            // on its own.
            const QString fuori = TidoraCfg_D::IntervalloFuoriLimite(
                udm, valore, ReadValueAsText(jo, TidoraCfg_D::kUdM), ReadValueAsText(jo, TidoraCfg_D::kValore));
            if (fuori.isEmpty()) {
                a_model->EseguiOgni_Valore = Currency::FromDouble(valore);
                // Narrowing to a byte is harmless only after the check: a unit of 256 would
                // otherwise become 0 and pass as not specified.
                a_model->EseguiOgni_UdM = TTidora_Cfg_EseguiOgni_Enum(uint8_t(udm));
            } else {
                danni.Nota(fuori);
            }
        }
        a_model->SpiaggiaId = ReadString(jo, u"beachId"_s);
        a_model->PersonalizzaColoreSpiaggia = TidoraCfg_D::LeggiFlag(jo, u"backgroundColor_useCustom"_s);
        a_model->ColoreSpiaggiaPersonalizzato = l.Colore(u"backgroundColor"_s);
        a_model->MostraPosizioneDelMare = TidoraCfg_D::LeggiFlag(jo, u"shore_visible"_s);
        a_model->MostraDataOraAggiornamento = TidoraCfg_D::LeggiFlag(jo, u"uploadDateTime_visible"_s);
        a_model->MostraCodicePostoSpiaggia = TidoraCfg_D::LeggiFlag(jo, u"spotCode_visible"_s);
        a_model->CodicePostoSpiaggia_FontSize = l.Limitato(TidoraCfg_D::kFontSize, TTidora_Cfg_Limiti::kFontSize_Max);
        a_model->CodicePostoSpiaggia_Color_Available = l.Colore(u"spotCode_fontColor_available"_s);
        a_model->CodicePostoSpiaggia_Color_NotAvailable = l.Colore(u"spotCode_fontColor_notAvailable"_s);
        a_model->Spiaggia_MarginTop = l.Limitato(TidoraCfg_D::kMarginTop, TTidora_Cfg_Limiti::kMargine_Max);
        a_model->Spiaggia_MarginBottom = l.Limitato(TidoraCfg_D::kMarginBottom, TTidora_Cfg_Limiti::kMargine_Max);
        a_model->Spiaggia_MarginLeft = l.Limitato(TidoraCfg_D::kMarginLeft, TTidora_Cfg_Limiti::kMargine_Max);
        a_model->Spiaggia_MarginRight = l.Limitato(TidoraCfg_D::kMarginRight, TTidora_Cfg_Limiti::kMargine_Max);
        // Handed over at the end, when the last limited member has been read; an earlier copy
        // would miss later notes.
        FDanni = danni.Motivi();
        return true;
    } catch (const std::exception& e) {
        AddMessage(u"[TTidora_Cfg_JSONReader].String_in_Obj ERR! "_s + QString::fromUtf8(e.what()));
        // Members read before the exception are removed, so false never comes with a half-filled
        // model.
        a_model->Clear();
        FDanni.clear();
        return false;
    }
}

// Null only when nothing could be read. A model with replaced values is returned like a good one,
// so callers have to look at Danni to tell them apart.
std::unique_ptr<TTidora_Cfg> TTidora_Cfg_JSONReader::String_to_Obj(const QString& a_text) {
    auto m = std::make_unique<TTidora_Cfg>();
    if (!String_in_Obj(a_text, m.get())) return nullptr;
    return m;
}

// Builds the text that String_in_Obj reads back, wrapped in the named root object. An empty string
// means refusal or failure and carries no reason; SaveToFile therefore checks the limits itself
// beforehand to have a message.
QString TTidora_Cfg_JSONWriter::Obj_to_String(const TTidora_Cfg* a_model) {
    // What the reader would refuse is not written.
    if (!a_model || !a_model->ValoriFuoriLimite().isEmpty()) return {};
    try {
        // Every member is written, empty strings and zero numbers included; false flags are left out.
        auto jo = std::make_unique<TJSONObject>();
        const auto dt = [&](const QString& a_name, TDateTime a_v) { jo->AddPair(a_name, DateTimeToText(a_v)); };
        jo->AddPair(u"create_uid"_s, a_model->Create_UID);
        dt(u"create_dt_utc"_s, a_model->Create_DateTimeUTC);
        jo->AddPair(u"lastwrite_uid"_s, a_model->LastWrite_UID);
        dt(u"lastwrite_dt_utc"_s, a_model->LastWrite_DateTimeUTC);
        // A flag left out reads back as false through LeggiFlag, so nothing is lost by omitting
        // it.
        AddBoolean(jo.get(), u"enabled"_s, a_model->Calvexa_TVShow_IsEnabled);
        AddDouble(jo.get(), TidoraCfg_D::kValore, a_model->EseguiOgni_Valore.ToDouble());
        AddInteger(jo.get(), TidoraCfg_D::kUdM, int32_t(a_model->EseguiOgni_UdM));
        jo->AddPair(u"beachId"_s, a_model->SpiaggiaId);
        AddBoolean(jo.get(), u"backgroundColor_useCustom"_s, a_model->PersonalizzaColoreSpiaggia);
        // Colours are written as unsigned decimal text, the form that Colore parses on reading.
        AddUnsignedAsText(jo.get(), u"backgroundColor"_s, a_model->ColoreSpiaggiaPersonalizzato);
        AddBoolean(jo.get(), u"shore_visible"_s, a_model->MostraPosizioneDelMare);
        AddBoolean(jo.get(), u"uploadDateTime_visible"_s, a_model->MostraDataOraAggiornamento);
        AddBoolean(jo.get(), u"spotCode_visible"_s, a_model->MostraCodicePostoSpiaggia);
        AddSingle(jo.get(), TidoraCfg_D::kFontSize, a_model->CodicePostoSpiaggia_FontSize);
        AddUnsignedAsText(jo.get(), u"spotCode_fontColor_available"_s, a_model->CodicePostoSpiaggia_Color_Available);
        AddUnsignedAsText(jo.get(), u"spotCode_fontColor_notAvailable"_s,
                          a_model->CodicePostoSpiaggia_Color_NotAvailable);
        AddSingle(jo.get(), TidoraCfg_D::kMarginTop, a_model->Spiaggia_MarginTop);
        AddSingle(jo.get(), TidoraCfg_D::kMarginBottom, a_model->Spiaggia_MarginBottom);
        AddSingle(jo.get(), TidoraCfg_D::kMarginLeft, a_model->Spiaggia_MarginLeft);
        AddSingle(jo.get(), TidoraCfg_D::kMarginRight, a_model->Spiaggia_MarginRight);
        TJSONObject root;
        // Ownership passes to root here, so no member can be added through jo, nor through the dt
        // lambda that refers to it, after this line.
        root.AddPair(TidoraCfg_D::kRoot, std::unique_ptr<TJSONValue>(std::move(jo)));
        return root.ToJSON();
    } catch (...) {
        return {};
    }
}

// The single source of the path: reading, saving, deleting and the backup name all start from it,
// so they cannot drift apart.
QString TTidora_Cfg_LocalFileHelper::GetFilePathAndName() {
    return TCalvexaPathHelper::GetFilePathAndName_Documents_AppName_Cfg_TidoraCfgJSON();
}

bool TTidora_Cfg_LocalFileHelper::FileExists() {
    try {
        return TDOSHelper::FileExists(GetFilePathAndName());
    } catch (...) {
        // A path or lookup that raises counts as no file.
        return false;
    }
}

QString TTidora_Cfg_LocalFileHelper::GetBackupFilePathAndName() {
    return CopiaDiRiserva_NomeFile(GetFilePathAndName());
}

// For callers that need no damage text. A null result with a_exists true means a file that is
// there but unreadable.
std::unique_ptr<TTidora_Cfg> TTidora_Cfg_LocalFileHelper::LoadFromFile(bool& a_exists) {
    QString danno;
    return LoadFromFile(a_exists, danno);
}

// Loads the settings without letting standard exceptions out. Null with an empty a_danno means
// there is no file; null with a text means it could not be read; a model with a text means some
// values are defaults. Callers should therefore look at a_danno even when they get a model.
std::unique_ptr<TTidora_Cfg> TTidora_Cfg_LocalFileHelper::LoadFromFile(bool& a_exists, QString& a_danno) {
    a_exists = false;
    a_danno.clear();
    try {
        TidoraCfg_D::TLetturaFile r = TidoraCfg_D::LeggiFile();
        a_exists = r.Esiste;
        a_danno = r.Danno;
        // The move is required: r.Cfg is a member, not a local variable, and a unique_ptr cannot
        // be copied.
        return std::move(r.Cfg);
    } catch (const std::exception& e) {
        a_danno = Format(u"Le impostazioni della pagina TV \"%s\" non possono essere lette: %s."_s,
                         {GetFilePathAndName(), QString::fromUtf8(e.what())});
        return nullptr;
    }
}

bool TTidora_Cfg_LocalFileHelper::SaveToFile(TTidora_Cfg* a_model) {
    QString errore;
    return SaveToFile(a_model, errore);
}

// Writes the model if its values are within the limits and the present file is not a damaged one
// without a copy. The model is changed too: it gets a new write identity and time.
bool TTidora_Cfg_LocalFileHelper::SaveToFile(TTidora_Cfg* a_model, QString& a_errore) {
    a_errore.clear();
    if (!a_model) return false;
    try {
        const QString fuori = a_model->ValoriFuoriLimite();
        if (!fuori.isEmpty()) {
            a_errore = u"Valori non validi: "_s + fuori;
            return false;
        }
        // A damaged file is replaced only once its copy is kept.
        const TidoraCfg_D::TLetturaFile prima = TidoraCfg_D::LeggiFile();
        // Only a damaged file whose copy failed stops the save. A missing file, a good one and a
        // damaged one already copied all go on.
        if (!prima.Danno.isEmpty() && !prima.MotivoCopia.isEmpty()) {
            a_errore = prima.Danno;
            return false;
        }
        // Must come before Obj_to_String, or the file would carry the stamp of the previous write.
        // It follows the checks, so a refused save leaves the model as it was.
        a_model->ImpostaModificato();
        TTidora_Cfg_JSONWriter writer;
        const QString text = writer.Obj_to_String(a_model);
        // An empty text would read back as the show disabled with the sea strip and codes off.
        if (text.isEmpty()) return false;
        // The three bytes in front are the UTF-8 byte order mark. They are added after the test
        // for empty text, which they would otherwise defeat.
        TQBX_JsonRWBase::WriteFile_Atomically(GetFilePathAndName(), QByteArray("\xEF\xBB\xBF") + text.toUtf8(), true);
        return true;
    } catch (const std::exception& e) {
        a_errore = QString::fromUtf8(e.what());
        return false;
    }
}

bool TTidora_Cfg_LocalFileHelper::CreaFileDefault_SeNonEsiste() {
    // An existing file is left alone even if it is damaged, so the user's settings are not
    // replaced by defaults.
    if (FileExists()) return false;
    TTidora_Cfg m;
    m.ImpostaDefaults();
    (void)SaveToFile(&m);
    return true;
}

bool TTidora_Cfg_LocalFileHelper::DeleteFile() {
    try {
        const QString path = GetFilePathAndName();
        // A file that is not there counts as deleted, so calling this twice succeeds both times.
        if (!TDOSHelper::FileExists(path)) return true;
        return TDOSHelper::DeleteFile(path);
    } catch (...) {
        return false;
    }
}

// Gives null both for a missing and for an unreadable file; a caller that must tell them apart
// needs the overload with a_danno.
std::unique_ptr<TTidora_Cfg> TTidora_Cfg_Factory::UploadCfg_ReadCfg() {
    bool exists = false;
    return TTidora_Cfg_LocalFileHelper::LoadFromFile(exists);
}

std::unique_ptr<TTidora_Cfg> TTidora_Cfg_Factory::UploadCfg_ReadCfg(QString& a_danno) {
    bool exists = false;
    // The existence flag can be dropped, because a null result with an empty a_danno already means
    // that there is no file.
    return TTidora_Cfg_LocalFileHelper::LoadFromFile(exists, a_danno);
}
