#pragma once
// The progressive number printed on receipts: a fixed prefix, a counter and a fixed suffix, with
// the time of the last write. On this device it lives in "printReceiptNum.json" of the "Cfg"
// folder; on the LAN server the server keeps it and hands out each number.
//
// JSON: {"receiptNum":{"lastWriteDateTime":"<ISO 8601 UTC>","prefix":"R-","next_number":7,
// "suffix":"/A"}}, empty members left out; the reader also takes the members at the root.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONObject;

class TStampaRicevuta_Numerazione {
public:
    // Everything 0 or empty (so the next number is 0).
    void Clear();
    std::unique_ptr<TStampaRicevuta_Numerazione> DeepClone() const;
    void DeepCopy(const TStampaRicevuta_Numerazione* ASource);  // nothing for null

    // The last number the counter hands out: the counter then holds the one after it, which a
    // 32-bit counter can still hold.
    static constexpr int32_t kUltimoNumero = INT32_MAX - 1;

    // The number text of the receipt being printed ("%s%d%s": prefix, counter, suffix), then the
    // counter advanced. The sequence restarts at 1 when the local calendar date of the last
    // write differs from today's local date (the times stay UTC); a state never written
    // never restarts. "" (nothing advanced) once the counter has passed kUltimoNumero. This
    // state alone cannot know a day left and come back to: the numbering file's taker
    // (TStampaRicevuta_Numerazione_FileRecovery::Consegna) goes on from its register.
    QString GetNext();
    // The same against a given current UTC time.
    QString GetNext(TDateTime ANowUTC);
    // The number GetNext would hand out at that time (past kUltimoNumero: none), without advancing.
    int32_t ProssimoNumeroAl(TDateTime ANowUTC) const;
    // Why GetNext gave "".
    static QString MotivoNumeriEsauriti();
    // Why a_prossimo cannot be set as the next number of this numbering, the one that handed out
    // the last receipts: it is at or below the last number handed out the same day (a lower one
    // would be printed again). Empty when it can.
    QString MotivoProssimoNonAmmesso(int32_t a_prossimo, TDateTime ANowUTC) const;

    TDateTime LastWrite_DTUTC = 0;
    QString Prefisso;
    int32_t ProssimoNumero = 0;
    QString Suffisso;
};

struct TStampaRicevuta_Numerazione_Factory {
    TStampaRicevuta_Numerazione_Factory() = delete;
    // Never written, empty prefix and suffix, next number 1.
    static std::unique_ptr<TStampaRicevuta_Numerazione> CreateDefault();
    // The local file's numbering, or the default state when the file is missing or does not read.
    static std::unique_ptr<TStampaRicevuta_Numerazione> LoadFromFile_or_Default();
};

class TStampaRicevuta_Numerazione_JSONWriter : public TQBX_JsonWriterBase {
public:
    // Empty members left out.
    TStampaRicevuta_Numerazione_JSONWriter();
    // "" for null and on any error.
    QString Obj_to_String(const TStampaRicevuta_Numerazione* a_model) const;
    static QString Obj_to_JSON(const TStampaRicevuta_Numerazione* ACfg);
};

class TStampaRicevuta_Numerazione_JSONReader : public TQBX_Json_ReaderBase {
public:
    // Clears the model, then reads; an empty text succeeds with the cleared model, a text that
    // does not parse (or an invalid date) fails. A null model is a programming error.
    [[nodiscard]] bool String_in_Obj(const QString& a_text, TStampaRicevuta_Numerazione* a_model);
    std::unique_ptr<TStampaRicevuta_Numerazione> String_to_Obj(const QString& a_text);
    // Null for an empty text or any error.
    static std::unique_ptr<TStampaRicevuta_Numerazione> JSONText_to_Obj(const QString& AJSONText);
};

// The local numbering file, with one process-wide lock around read-advance-write.
struct TStampaRicevuta_Numerazione_LocalFileHelper {
    TStampaRicevuta_Numerazione_LocalFileHelper() = delete;
    static QString FilePathAndName();
    static bool FileExists();
    static bool DeleteFile();
    // The file's numbering, or null (missing or unreadable file, text that does not read).
    static std::unique_ptr<TStampaRicevuta_Numerazione> LoadFromFile(bool& a_exists);
    // Stamps a_obj.LastWrite_DTUTC with now (UTC) and replaces the file in one step (UTF-8 with
    // byte-order mark). False for null and when the file could not be written.
    [[nodiscard]] static bool SaveToFile(TStampaRicevuta_Numerazione* a_obj);
    static void Lock();
    static void Unlock();
};

// A numbering file read to hand out the next number. A file that exists but does not read (cut,
// garbage, empty, a number out of range) is never overwritten unseen: it is kept beside as
// ".bak", the operator is told which file and why, and the count goes on from the highest
// number the kept file or its register still proves (a next number whose digits were written
// whole, a last write on an earlier day, which proves that nothing was handed out today, or the
// register's last line). Where neither proves one, the operator is asked (dialog service) before
// the count restarts at 1; a No hands out nothing and writes nothing.
//
// Every number is appended to the numbering's register ("<name>.log" beside the file: one line
// per receipt, the numbering as the file then holds it) before it goes out, and a day's count
// goes on from the larger of what the file says that day and the highest number the register
// holds of that day: a file put back from an older copy does not give its numbers again, nor does
// a clock set to another day and back. A clock earlier than the register's last line (or the
// file's last write) is told, with the number the receipt got. A missing file whose register
// shows receipts of this season is not a first use: the operator is shown the last number
// registered and asked whether the count goes on from it; a No hands out nothing.
struct TStampaRicevuta_Numerazione_FileRecovery {
    TStampaRicevuta_Numerazione_FileRecovery() = delete;
    enum class TEsito { Letto, Mancante, Recuperato, Ricominciato, Rifiutato };
    // The numbering to advance at a_nowUTC (0: now; the default for a missing file), or null with
    // a_error. a_notice is what the operator was told (empty for a file that read and agrees with
    // its register). a_fileLastWriteUTC, when given, gets the file's own last write as far as the
    // file proves it (0 when it does not), also when the register's numbering is answered.
    static std::unique_ptr<TStampaRicevuta_Numerazione> LoadForNext(const QString& a_filePathAndName, TEsito& a_esito,
                                                                  QString& a_notice, QString& a_error, TDateTime a_nowUTC = 0,
                                                                  TDateTime* a_fileLastWriteUTC = nullptr);
    // The next number of the numbering file, taken under the caller's lock: read (LoadForNext),
    // raised to follow the register's highest number of the day, advanced, registered, then
    // stored by a_save (false with the reason); a clock earlier than the register's last line
    // (or the file's last write) is then told. a_numero empty, with
    // a_reason, when none goes out: a register that cannot be written hands out nothing and
    // leaves the file as it was.
    [[nodiscard]] static bool Consegna(const QString& a_filePathAndName,
                                       const std::function<bool(TStampaRicevuta_Numerazione&, QString&)>& a_save,
                                       QString& a_numero, QString& a_reason);
    // The file's numbering as the settings screen shows it: read, or what a damaged file still
    // proves (a_error then tells the damage; the file kept as ".bak"), or the register's where it
    // is further on the same day (a_error says so); null for a missing file and for a damaged
    // one that proves no number.
    static std::unique_ptr<TStampaRicevuta_Numerazione> LoadForSettings(const QString& a_filePathAndName, bool& a_exists,
                                                                      QString& a_error);
    // Why a_prossimo cannot be set as the file's next number (MotivoProssimoNonAmmesso of the
    // numbering that handed out the last receipts: the register's, or the file's without a
    // register that reads); empty when it can.
    static QString ProssimoNonAmmesso(const QString& a_filePathAndName, int32_t a_prossimo, TDateTime a_nowUTC);
    // What a damaged text still proves; null when not even the next number does. a_dayProven:
    // the last write's time was read.
    static std::unique_ptr<TStampaRicevuta_Numerazione> Salvage(const QByteArray& a_text, bool& a_numberProven,
                                                              bool& a_dayProven);
    // Why the text does not read as a numbering file; empty when it does (a_model then filled).
    static QString Damage(const QByteArray& a_text, TStampaRicevuta_Numerazione* a_model);

    // The register of the numbering file.
    static QString Registro(const QString& a_filePathAndName);
    // Appends the numbering as stored after a number was handed out, on a line of its own also
    // after a line cut short; false with the reason (an operator's text naming the register).
    [[nodiscard]] static bool Registra(const QString& a_filePathAndName, const TStampaRicevuta_Numerazione& a_dopo,
                                       QString& a_error);
    // The numbering of the register's last line that reads (a line cut short by a crash is
    // skipped, and one that an older writer joined to it is read from its own start); null when
    // none reads. a_esiste: the register holds anything at all. The register is read whole once
    // in the run, then only the lines appended since (again whole when it is another file).
    static std::unique_ptr<TStampaRicevuta_Numerazione> UltimoRegistrato(const QString& a_filePathAndName, bool& a_esiste);
    // The register's line with the highest number handed out on the local day of a_nowUTC,
    // wherever it stands in the register; null when that day has no line that reads.
    static std::unique_ptr<TStampaRicevuta_Numerazione> MassimoDelGiorno(const QString& a_filePathAndName, TDateTime a_nowUTC,
                                                                       bool& a_esiste);
};
