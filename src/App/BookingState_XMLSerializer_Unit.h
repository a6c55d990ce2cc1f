#pragma once
// The booking-state text: the occupancy of a reading computed by the LAN server, per spot,
// in the line-oriented sectioned form (a header line shaped like a start tag, a count line, the
// rows, a footer line holding the header's id). The reader turns it into a read result; the
// writer makes the same text from a read result (the fake server and the tests speak it).
//
// Row fields carry no quoting: a text field is written with "{&semicolon}", "{&cr}",
// "{&newline}" for ";", CR and LF (and "{&brace}" for a "{" that opens "{&"), so that a line
// break or a separator inside an id survives the trip; text attributes are written the same way.
// Ids that hold none of these are written as they are, the server's own form.

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class TAttributesReader;
class TCellaId_BookingList;
class TCellaStatoPO_Item;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TPeriodoDiOsservazione;
class TStatoOccupazioneCelle_Abstract;
class TStatoPO_PiuCelle_UnGiorno;
class TStatoPO_UnaCella_PiuGiorni;

class TSectionBase {
public:
    virtual ~TSectionBase() = default;
    QString FSectionName;
    QString FSectionId;
};

class TSectionStart final : public TSectionBase {
public:
    bool LetturaOK = false;
    int64_t LastWriteTime = 0;
    QString RequestToken;
    bool ReadDbPeriod = false;
    bool ReadObservationPeriod = false;
    bool ReadDbState = false;
    bool ReadObservationState = false;
};

// Lines of a text, ended by CR LF, LF or CR.
class TBookingStateLineReader {
public:
    explicit TBookingStateLineReader(const QString& AText) : FText(AText) {}
    // False at the end of the text.
    [[nodiscard]] bool ReadLine(QString& ALine);
    // The next line; "Error Message" at the end of the text.
    QString NextLine();

private:
    QString FText;
    qsizetype FPos = 0;
};

struct TBookingState_XMLSerializer {
    TBookingState_XMLSerializer() = delete;

    // A new read result (the caller owns it), or an exception; nothing is kept on a failure.
    static std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> DeserializeBookingData(const QString& AText);
    // The text of a read result; its spots-by-dates section from its free-days state.
    static QString SerializeBookingData(const TLetturaStatoSpiaggiaNelPeriodo_Risultato& AResult);

    // ---- the section readers (a reader is left after the section's footer line)
    static std::unique_ptr<TSectionStart> ReadSectionStart(const QString& ALine);
    static std::unique_ptr<TPeriodoDiOsservazione> ReadPeriodLine(const QString& ALine);
    static std::unique_ptr<TPeriodoDiOsservazione> ReadPeriodObservationLine(const QString& ALine);
    static QHash<int32_t, QString> ReadLookupSection(TBookingStateLineReader& AReader, const QString& AExpectedType);
    static std::unique_ptr<TCellaId_BookingList> ReadCellDateBookingSection(TBookingStateLineReader& AReader,
                                                                            const QString& AExpectedType);
    static std::unique_ptr<TStatoOccupazioneCelle_Abstract> DeserializeBookingState(TBookingStateLineReader& AReader,
                                                                                    const QHash<int32_t, QString>& ALookup);
    static void ReadItem(const QString& ALine, const QHash<int32_t, QString>& ALookup, TCellaStatoPO_Item& AItem);
    static std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> ReadBookingStateManySpotsByDates(TBookingStateLineReader& AReader);
    static std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> ReadSpotDatesSection(TBookingStateLineReader& AReader);
    static std::unique_ptr<TPeriodoDiOsservazione> ReadPeriodAttributes(const TAttributesReader& AAttributes);

    // ---- search reading of one attribute
    static QString ExtractAttributeValue(const QString& ALine, const QString& AName);
    static QString ExtractSectionType(const QString& ALine);
    // "Error Message" unless the id has 12 characters.
    static QString ExtractSectionId(const QString& ALine);

    // ---- the field escape
    static QString EscapeField(const QString& AText);
    static QString UnescapeField(const QString& AText);
};
