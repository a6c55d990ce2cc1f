/*
 * Converts a price grid to and from its compact JSON object. A read goes through stages: the
 * header members, a check that the three arrays hold as many elements as the declared sizes
 * require, then the filling of a grid sized to match. Helpers signal a bad value by raising, and
 * the stages turn failures into tagged messages on the reader and a false result that stops what
 * follows. Reads on one reader are serialised by its mutex, while the static entries use a reader
 * of their own. The writer builds the object aside and hands its members over once it is complete.
 */
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_JSON_Unit.h"

#include <limits>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The range is tested before narrowing, since a bare cast would turn 4294967297 into 1 and a
// damaged index would pass for a good one.
int32_t TListino_GrigliaPrezzi_JSON_ReadInt32(const TJSONObject* a_jo, const QString& a_name) {
    const int64_t v = TQBX_Json_ReaderBase::ReadInt64(a_jo, a_name);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw EConvertError(Format(u"\"%s\": %s is out of the integer range"_s, {a_name, QString::number(v)}));
    return int32_t(v);
}

// A unit is stored in one byte: other values are not a unit this program could keep.
uint8_t ReadUdM(const TJSONObject* a_jo, const QString& a_name) {
    const int64_t v = TQBX_Json_ReaderBase::ReadInt64(a_jo, a_name);
    // Only the byte range is tested: 256 is refused, as narrowing would make it 0, while 200
    // passes and is kept as a unit without a name, which the title functions of the grid show by
    // its number.
    if (v < 0 || v > 255) throw EConvertError(Format(u"\"%s\": %s is not a unit"_s, {a_name, QString::number(v)}));
    return uint8_t(v);
}

// One test covers both a null element and an element of another JSON type. The returned pointer is
// borrowed from the array and lives as long as the parsed JSON.
const TJSONObject* ElementObject(const TJSONValue* a_value, int a_index) {
    const TJSONObject* jo = a_value ? a_value->AsObject() : nullptr;
    if (!jo) throw EConvertError(Format(u"element %d is not an object"_s, {a_index}));
    return jo;
}

// The read of a grid; each failure adds its message and ends the read.
class TLettura {
public:
    // Holds references and owns nothing. It is meant for the single call that creates it, made
    // while the caller holds the mutex of the reader, because Messaggio writes to that reader.
    TLettura(TListino_GrigliaPrezzi_JSONReader& a_reader, const TJSONObject* a_jo, TListino_GrigliaPrezzi& a_model)
        : FReader(a_reader), FJo(a_jo), FModel(a_model) {}

    bool Esegui() {
        int32_t rc = 0;
        int32_t cc = 0;
        if (!LeggiIntestazione(rc, cc)) return false;

        // The three arrays are borrowed from the source object. A null one is reported by
        // ControllaElementi, so none is dereferenced before it has passed the check.
        const TJSONArray* rows = TQBX_Json_ReaderBase::GetArray(FJo, u"rows"_s);
        const TJSONArray* cols = TQBX_Json_ReaderBase::GetArray(FJo, u"cols"_s);
        const TJSONArray* cells = TQBX_Json_ReaderBase::GetArray(FJo, u"cells"_s);
        // Every count is checked before the grid is sized.
        if (!ControllaElementi(u"[ReadColumnHeaders]"_s, u"rows"_s, rows, int64_t(rc)) ||
            !ControllaElementi(u"[ReadColumnHeaders]"_s, u"cols"_s, cols, int64_t(cc)) ||
            !ControllaElementi(u"[ReadCells]"_s, u"cells"_s, cells, int64_t(rc) * int64_t(cc))) {
            // Removes the size the model had before the read. Otherwise the new header texts would
            // sit on top of old rows and prices.
            FModel.ImpostaNumeroDiColonneRighe(0, 0);
            return false;
        }
        // The arguments are columns first, then rows, the opposite of the "rc", "cc" order used
        // around it. Sizing also blanks the cells, which the three steps below then fill.
        FModel.ImpostaNumeroDiColonneRighe(cc, rc);
        // The first step that fails stops the others. What was filled up to then stays in the
        // grid.
        return LeggiRighe(*rows) && LeggiColonne(*cols) && LeggiCelle(*cells);
    }

private:
    void Messaggio(const QString& a_tag, const QString& a_text) { FReader.AddMessage(a_tag + u" "_s + a_text); }

    bool LeggiIntestazione(int32_t& a_rc, int32_t& a_cc) {
        try {
            // All the members are read into locals before the first setter runs, so one that
            // raises leaves the header of the model as it was.
            const QString id = TQBX_Json_ReaderBase::ReadString(FJo, u"id"_s);
            const QString desc = TQBX_Json_ReaderBase::ReadString(FJo, u"desc"_s);
            const uint8_t ru = ReadUdM(FJo, u"ru"_s);
            const uint8_t cu = ReadUdM(FJo, u"cu"_s);
            const uint8_t vu = ReadUdM(FJo, u"vu"_s);
            const QString pid = TQBX_Json_ReaderBase::ReadString(FJo, u"pid"_s);
            const QString spiaggiaId = TQBX_Json_ReaderBase::ReadString(FJo, u"spiaggiaId"_s);
            a_rc = TListino_GrigliaPrezzi_JSON_ReadInt32(FJo, u"rc"_s);
            a_cc = TListino_GrigliaPrezzi_JSON_ReadInt32(FJo, u"cc"_s);
            FModel.SetGrigliaPrezziId(id);
            FModel.SetDescrizione(desc);
            FModel.SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum(ru));
            FModel.SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum(cu));
            FModel.SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum(vu));
            FModel.SetPrezzo_IVAId(pid);
            FModel.SetSpiaggiaId(spiaggiaId);
        } catch (const std::exception& e) {
            Messaggio(u"[ReadHeader]"_s, ExceptionMessageText(e));
            return false;
        }
        // Refused here because ImpostaNumeroDiColonneRighe clamps its arguments: an oversized grid
        // would be cut to the maximum, and a negative size taken as 0, without a message.
        if (a_rc < 0 || a_cc < 0 || a_rc > TListino_GrigliaPrezzi::kMaxRighe ||
            a_cc > TListino_GrigliaPrezzi::kMaxColonne) {
            Messaggio(u"[ReadHeader]"_s,
                      Format(u"a grid of %d rows and %d columns is outside the limits "
                             u"(0 to %d rows, 0 to %d columns)"_s,
                             {a_rc, a_cc, TListino_GrigliaPrezzi::kMaxRighe, TListino_GrigliaPrezzi::kMaxColonne}));
            // The header texts are already in the model at this point; what is undone is the size.
            FModel.ImpostaNumeroDiColonneRighe(0, 0);
            return false;
        }
        return true;
    }

    // The expected count is 64-bit so that rows times columns is multiplied without overflow. A
    // grid of 2 rows and 3 columns needs exactly 6 cells, and one with 0 columns needs an empty
    // "cells" array, which must still be there.
    bool ControllaElementi(const QString& a_tag, const QString& a_name, const TJSONArray* a_ja, int64_t a_attesi) {
        if (!a_ja) {
            Messaggio(a_tag, Format(u"\"%s\" is missing or not an array"_s, {a_name}));
            return false;
        }
        if (int64_t(a_ja->Count()) != a_attesi) {
            Messaggio(a_tag, Format(u"\"%s\" holds %d elements, expected %s"_s,
                                    {a_name, a_ja->Count(), QString::number(a_attesi)}));
            return false;
        }
        return true;
    }

    // Each element goes to the row named by its own "r", not to its position in the array, so the
    // elements may come in another order than the one written.
    bool LeggiRighe(const TJSONArray& a_ja) {
        int i = 0;
        try {
            for (; i < a_ja.Count(); ++i) {
                const TJSONObject* jo = ElementObject(a_ja.Items(i), i);
                const int32_t r = TListino_GrigliaPrezzi_JSON_ReadInt32(jo, u"r"_s);
                // ImpostaRiga ignores an index outside the grid without a word, so the test has to
                // be made here for the row to be reported instead of lost.
                if (r < 0 || r >= FModel.Righe_Numero())
                    throw EConvertError(Format(u"row %d is outside the grid of %d rows"_s, {r, FModel.Righe_Numero()}));
                FModel.ImpostaRiga(r, TQBX_Json_ReaderBase::ReadString(jo, u"i"_s), TListino_GrigliaPrezzi_JSON_ReadInt32(jo, u"s"_s),
                                   TListino_GrigliaPrezzi_JSON_ReadInt32(jo, u"e"_s), TQBX_Json_ReaderBase::ReadString(jo, u"t"_s));
            }
        } catch (const std::exception& e) {
            // Rows and columns share one tag; the quoted array name in the text tells them apart.
            Messaggio(u"[ReadColumnHeaders]"_s, Format(u"\"rows\" %s"_s, {ExceptionMessageText(e)}));
            return false;
        }
        return true;
    }

    bool LeggiColonne(const TJSONArray& a_ja) {
        int i = 0;
        try {
            for (; i < a_ja.Count(); ++i) {
                const TJSONObject* jo = ElementObject(a_ja.Items(i), i);
                const int32_t c = TListino_GrigliaPrezzi_JSON_ReadInt32(jo, u"ci"_s);
                // The same precaution as for rows, since ImpostaColonna_RINOMINA also skips an
                // invalid index silently.
                if (c < 0 || c >= FModel.Colonne_Numero())
                    throw EConvertError(
                        Format(u"column %d is outside the grid of %d columns"_s, {c, FModel.Colonne_Numero()}));
                FModel.ImpostaColonna_RINOMINA(c, TListino_GrigliaPrezzi_JSON_ReadInt32(jo, u"vs"_s), TListino_GrigliaPrezzi_JSON_ReadInt32(jo, u"ve"_s),
                                               TQBX_Json_ReaderBase::ReadString(jo, u"dt"_s));
            }
        } catch (const std::exception& e) {
            Messaggio(u"[ReadColumnHeaders]"_s, Format(u"\"cols\" %s"_s, {ExceptionMessageText(e)}));
            return false;
        }
        return true;
    }

    bool LeggiCelle(const TJSONArray& a_ja) {
        // Declared outside the try so that the handler can say which element failed.
        int i = 0;
        try {
            for (; i < a_ja.Count(); ++i) {
                const TJSONObject* jo = ElementObject(a_ja.Items(i), i);
                const int32_t r = TListino_GrigliaPrezzi_JSON_ReadInt32(jo, u"r"_s);
                const int32_t c = TListino_GrigliaPrezzi_JSON_ReadInt32(jo, u"c"_s);
                // An empty cell is stored without "e", so a missing member has to count as false.
                const bool esiste = JSONObject_GetBoolean(jo, u"e"_s);
                // The price is read and stored for empty cells too, so an amount left in one
                // survives saving and loading.
                const Currency v = TQBX_Json_ReaderBase::ReadCurrency(jo, u"v"_s);
                // A cell the grid has no place for would be lost on the next save: refuse it.
                if (!FModel.ScriviCella(r, c, esiste, v))
                    throw EConvertError(Format(u"cell (%d, %d) is outside the grid of %d rows and %d columns"_s,
                                               {r, c, FModel.Righe_Numero(), FModel.Colonne_Numero()}));
            }
        } catch (const std::exception& e) {
            Messaggio(u"[ReadCells]"_s, Format(u"element %d: %s"_s, {i, ExceptionMessageText(e)}));
            return false;
        }
        return true;
    }

    TListino_GrigliaPrezzi_JSONReader& FReader;
    const TJSONObject* FJo;
    TListino_GrigliaPrezzi& FModel;
};

}  // namespace

// -------------------------------------------------------------------------------------------------
// Reader

TListino_GrigliaPrezzi_JSONReader::TListino_GrigliaPrezzi_JSONReader() = default;
TListino_GrigliaPrezzi_JSONReader::~TListino_GrigliaPrezzi_JSONReader() = default;

// Messages of all the callers of this instance collect in the same object. The static entries
// further down avoid that with a local reader.
TListino_GrigliaPrezzi_JSONReader* TListino_GrigliaPrezzi_JSONReader::GetInstance() {
    static TListino_GrigliaPrezzi_JSONReader instance;
    return &instance;
}

bool TListino_GrigliaPrezzi_JSONReader::Read(const TJSONObject* a_jo, TListino_GrigliaPrezzi* a_model) {
    // The lock is taken here and nowhere else on the reading path. Read_CreateModel and
    // String_to_Obj come through this method and must not lock themselves, because a std::mutex
    // cannot be locked twice by one thread.
    std::lock_guard<std::mutex> lock(FMutex);
    return ReadUnlocked(a_jo, a_model);
}

bool TListino_GrigliaPrezzi_JSONReader::ReadUnlocked(const TJSONObject* a_jo, TListino_GrigliaPrezzi* a_model) {
    if (!a_jo || !a_model) {
        // With both arguments null, the message names a_jo.
        AddMessage(a_jo ? u"Argument is null: a_model"_s : u"Argument is null: a_jo"_s);
        return false;
    }
    try {
        return TLettura(*this, a_jo, *a_model).Esegui();
    } catch (const std::exception& e) {  // out of memory and the like: still an answer
        AddMessage(u"[Read] "_s + ExceptionMessageText(e));
        return false;
    }
}

std::unique_ptr<TListino_GrigliaPrezzi> TListino_GrigliaPrezzi_JSONReader::Read_CreateModel(const TJSONObject* a_jo) {
    auto model = std::make_unique<TListino_GrigliaPrezzi>();
    // A grid left half filled by a failed read is destroyed here, so callers get a complete grid
    // or null.
    if (!Read(a_jo, model.get())) return nullptr;
    return model;
}

std::unique_ptr<TListino_GrigliaPrezzi> TListino_GrigliaPrezzi_JSONReader::String_to_Obj(const QString& a_text) {
    const std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(a_text);
    if (!jo) return nullptr;
    return Read_CreateModel(jo.get());
}

std::unique_ptr<TListino_GrigliaPrezzi> TListino_GrigliaPrezzi_JSONReader::String_to_Obj_STATIC(const QString& a_text) {
    // A local reader shares neither mutex nor messages with other threads. Its messages disappear
    // with it, so the caller learns that the read failed but not why.
    TListino_GrigliaPrezzi_JSONReader reader;
    return reader.String_to_Obj(a_text);
}

bool TListino_GrigliaPrezzi_JSONReader::Read_in_Obj_STATIC(const TJSONObject* a_jo, TListino_GrigliaPrezzi* a_model) {
    TListino_GrigliaPrezzi_JSONReader reader;
    return reader.Read(a_jo, a_model);
}

// -------------------------------------------------------------------------------------------------
// Writer

TListino_GrigliaPrezzi_JSONWriter::TListino_GrigliaPrezzi_JSONWriter() = default;
TListino_GrigliaPrezzi_JSONWriter::~TListino_GrigliaPrezzi_JSONWriter() = default;

TListino_GrigliaPrezzi_JSONWriter* TListino_GrigliaPrezzi_JSONWriter::GetInstance() {
    static TListino_GrigliaPrezzi_JSONWriter instance;
    return &instance;
}

bool TListino_GrigliaPrezzi_JSONWriter::Write(TJSONObject* a_jo, const TListino_GrigliaPrezzi* a_model) const {
    if (!a_jo || !a_model) return false;
    const TListino_GrigliaPrezzi& g = *a_model;
    // Built aside and appended at the end, so an inconsistent grid adds nothing to a_jo.
    TJSONObject out;
    AddString(&out, u"id"_s, g.GrigliaPrezziId());
    AddString(&out, u"desc"_s, g.Descrizione());
    AddInteger(&out, u"ru"_s, int32_t(g.Righe_UdM()));
    AddInteger(&out, u"cu"_s, int32_t(g.Colonne_UdM()));
    AddInteger(&out, u"vu"_s, int32_t(g.Celle_UdM()));
    AddString(&out, u"pid"_s, g.Prezzo_IVAId());
    AddString(&out, u"spiaggiaId"_s, g.SpiaggiaId());
    AddInteger(&out, u"rc"_s, g.Righe_Numero());
    // Both counts come from the same vectors the loops below run over, so they agree with the
    // array lengths that ControllaElementi demands on reading.
    AddInteger(&out, u"cc"_s, g.Colonne_Numero());

    auto rows = std::make_unique<TJSONArray>();
    for (int32_t r = 0; r < g.Righe_Numero(); ++r) {
        const TListino_GrigliaPrezzi_Riga& riga = g.Righe_Array()[size_t(r)];
        auto jo = std::make_unique<TJSONObject>();
        // Written from the loop counter, not from the RowIndexBase0 of the row, so the numbers run
        // from 0 without gaps or repeats.
        AddInteger(jo.get(), u"r"_s, r);
        AddString(jo.get(), u"i"_s, riga.ModelId);
        AddInteger(jo.get(), u"s"_s, riga.ValoreMin);
        AddInteger(jo.get(), u"e"_s, riga.ValoreMax);
        AddString(jo.get(), u"t"_s, riga.DisplayText);
        rows->Add(std::move(jo));
    }
    out.AddPair(u"rows"_s, std::move(rows));

    auto cols = std::make_unique<TJSONArray>();
    for (int32_t c = 0; c < g.Colonne_Numero(); ++c) {
        const TListino_GrigliaPrezzi_Colonna& colonna = g.Colonne_Array()[size_t(c)];
        auto jo = std::make_unique<TJSONObject>();
        AddInteger(jo.get(), u"ci"_s, c);
        AddInteger(jo.get(), u"vs"_s, colonna.Valore);
        AddInteger(jo.get(), u"ve"_s, colonna.ValoreB);
        AddString(jo.get(), u"dt"_s, colonna.DisplayText);
        cols->Add(std::move(jo));
    }
    out.AddPair(u"cols"_s, std::move(cols));

    auto cells = std::make_unique<TJSONArray>();
    // Cells go out row by row. A grid of 2 rows and 2 columns gives (0,0), (0,1), (1,0), (1,1),
    // and the reader places each by its own "r" and "c".
    for (int32_t r = 0; r < g.Righe_Numero(); ++r)
        for (int32_t c = 0; c < g.Colonne_Numero(); ++c) {
            bool esiste = false;
            Currency valore;
            if (!g.LeggiCella(r, c, esiste, valore)) throw Exception(ErrorMessageText());
            auto jo = std::make_unique<TJSONObject>();
            AddInteger(jo.get(), u"r"_s, r);
            AddInteger(jo.get(), u"c"_s, c);
            AddBoolean(jo.get(), u"e"_s, esiste);
            AddCurrency(jo.get(), u"v"_s, valore);
            cells->Add(std::move(jo));
        }
    out.AddPair(u"cells"_s, std::move(cells));

    // The pairs are moved, so the three arrays change owner instead of being copied.
    for (TJSONPair& pair : out) a_jo->AddPair(std::move(pair));
    return true;
}

QString TListino_GrigliaPrezzi_JSONWriter::Obj_to_String(const TListino_GrigliaPrezzi* a_model) const {
    // Catches whatever Write or the text conversion raises, so callers can ask for the text
    // without a try of their own.
    try {
        TJSONObject jo;
        if (!Write(&jo, a_model)) return QString();
        return jo.ToJSON();
    } catch (...) {
        return QString();
    }
}

QString TListino_GrigliaPrezzi_JSONWriter::Obj_to_String_STATIC(const TListino_GrigliaPrezzi* a_model) {
    TListino_GrigliaPrezzi_JSONWriter writer;
    return writer.Obj_to_String(a_model);
}
