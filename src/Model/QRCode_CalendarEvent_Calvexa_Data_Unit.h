#pragma once
// The booking's content of a pass: its code, the stay in local time and the first spot labels.
// A pass is outside input: reading one never raises, and a pass whose location lists more
// labels than its spot count, or a count above 10,000, is not a pass.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TQRCode_CalendarEvent_Data;

class TQRCode_CalendarEvent_Calvexa_Data {
public:
    static constexpr int32_t kMaxPosti = 10000;

    TQRCode_CalendarEvent_Calvexa_Data() { Clear(); }
    void Clear();

    // Resizes the labels to a_value entries (new ones empty).
    void SetNumeriDiPosti(int32_t a_value);
    int32_t NumeriDiPosti() const { return FNumeriDiPosti; }
    // Raises "Error Message" when every entry is already set.
    void Posti_Add(const QString& a_value);
    QStringList Posti_ToArray() const { return FPosti; }

    std::unique_ptr<TQRCode_CalendarEvent_Data> ToQRCodeCalendarEvent() const;
    QString ToQRCodeString() const;
    // Clears, then fills from a pass text (line feeds as separators); false when it is not one.
    [[nodiscard]] bool FromQRCodeString(const QString& a_text);
    bool UgualeA(const TQRCode_CalendarEvent_Calvexa_Data* a_altro) const;

    QString FCodice;
    TDateTime FDataOraDa = 0;
    TDateTime FDataOraA = 0;
    int32_t FIngressoModo = 0;
    int32_t FNumeroDiAdulti = 0;
    int32_t FNumeroDiMinori = 0;

private:
    int32_t FNumeriDiPosti = 0;
    int32_t FPosti_Index = 0;
    QStringList FPosti;
};
