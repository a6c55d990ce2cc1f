#pragma once
// The device's settings in "cfg.ini" in the season folder: the interface language, the
// administrator's e-mail address, the add-booking keyboard, the beach picture's maximum size,
// the last options of the payments CSV export and the makers' addresses. Every operation opens
// the file afresh (creating the missing folders first) and closes it again: nothing is cached,
// and a written value is on disk when the operation returns. Main thread only.
//
// No operation raises: a file that cannot be read gives the default value, a log line and the
// answer False; a value that cannot be written answers False.

#include <QString>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

class TCfgRepository {
public:
    TCfgRepository() = delete;

    // The full name of "cfg.ini".
    static QString GetFilePathAndName();

    // "Cfg" / "LinguaId", an integer (-1 when missing or not an integer, with the answer True).
    [[nodiscard]] static bool ReadLinguaId(int32_t& a_linguaId);
    [[nodiscard]] static bool WriteLinguaId(int32_t a_linguaId);

    // "MainWindow" / "Left", "Top", "Width", "Height", "Maximized": the main window as it was last
    // closed; a_exists false (and true answered) when no size was stored.
    [[nodiscard]] static bool Read_MainWindow(int32_t& a_left, int32_t& a_top, int32_t& a_width, int32_t& a_height,
                                              bool& a_maximized, bool& a_exists);
    [[nodiscard]] static bool Write_MainWindow(int32_t a_left, int32_t a_top, int32_t a_width, int32_t a_height,
                                               bool a_maximized);

    // "Amministrazione" / "EMailControllo", a text (empty when missing).
    [[nodiscard]] static bool Read_AdminEMail(QString& a_email);
    [[nodiscard]] static bool Write_AdminEMail(const QString& a_email);

    // "AddBookingView" / "ShowKeyboard", written "1" or "0"; any integer but 0 reads as True,
    // anything else (or nothing) as False.
    [[nodiscard]] static bool Read_AddBooking_ShowKeyboard(bool& a_value);
    [[nodiscard]] static bool Write_AddBooking_ShowKeyboard(bool a_value);

    // "Graphics" / "MaxSize" (4, 5, 6, 7, 8 or MAX; empty when missing). The write puts the two
    // explanatory keys "MaxSize_Description" and "MaxSize_Values" before it.
    [[nodiscard]] static bool Read_BeachBitmap_MaxSize(QString& AValue);
    [[nodiscard]] static bool Write_BeachBitmap_MaxSize(const QString& AValue);

    // "PaymentsExportOptions": the dates as Unix time of the value as it is (empty for no date),
    // "IncludeCanceledReservations" as "true"/"false", "GroupBy" as a decimal integer. Empty or
    // missing reads as 0 (False for the flag) with the answer True; a text that is not a decimal
    // integer (or not a date) reads as 0 with the answer False. The flag is False for "0",
    // "FALSE" or "NO" in any letter case and True for any other text.
    [[nodiscard]] static bool Read_ElencoPagamentiEsportaComeCSVOpzioni_DateStart(TDateTime& AValue);
    [[nodiscard]] static bool Write_ElencoPagamentiEsportaComeCSVOpzioni_DateStart(TDateTime AValue);
    [[nodiscard]] static bool Read_ElencoPagamentiEsportaComeCSVOpzioni_DateEnd(TDateTime& AValue);
    [[nodiscard]] static bool Write_ElencoPagamentiEsportaComeCSVOpzioni_DateEnd(TDateTime AValue);
    [[nodiscard]] static bool Read_ElencoPagamentiEsportaComeCSVOpzioni_IncludiAnnullate(bool& AValue);
    [[nodiscard]] static bool Write_ElencoPagamentiEsportaComeCSVOpzioni_IncludiAnnullate(bool AValue);
    [[nodiscard]] static bool Read_ElencoPagamentiEsportaComeCSVOpzioni_GroupBy(int32_t& AValue);
    [[nodiscard]] static bool Write_ElencoPagamentiEsportaComeCSVOpzioni_GroupBy(int32_t AValue);

    // Once at start: "Produttore" / "SitoWeb", "EMailAssistenza", "GuidaInLinea" and
    // "ControlloAggiornamenti" into TIndirizziProduttore. A missing or blank key keeps the
    // address in use; an unreadable file keeps them all. True when the file could be read.
    static bool CaricaIndirizziProduttore();
};
