#pragma once
// What the furnishings grid print configuration screen shows and prints as a trial: the beach
// of the trial print, its grid with every spot free, and how many A4 sheets a configuration
// takes for a beach (the text of the screen's preview).

#include <QString>
#include <cstdint>
#include <map>
#include <memory>

class TGrigliaArredi_Model_List;
class TGrigliaArredi_Stampa_Clip;
class TSpiaggia;
struct TGrigliaArredi_Stampa_Cfg;

// The trial models of the preview by beach id.
using TDict_BeachId_GrigliaArredi_Model = std::map<QString, std::unique_ptr<TGrigliaArredi_Model_List>>;

struct TGrigliaArredi_Stampa_DemoHelper {
    TGrigliaArredi_Stampa_DemoHelper() = delete;
    // Name, else code, else "Spiaggia senza nome"; empty for none.
    static QString Spiaggia_to_DisplayText(const TSpiaggia* a_spiaggia);
    // The first beach, in the ordinal order, drawn with the grid editor 2 or later; null when none.
    static const TSpiaggia* GetSpiaggiaPerStampaDemo();
    // Today's grid of the beach with no bookings; null for none or an older beach.
    static std::unique_ptr<TGrigliaArredi_Model_List> CreateDemoModel(const TSpiaggia* a_spiaggia);
    // The cutting for the A4 printable area of the configuration; null without one.
    static std::unique_ptr<TGrigliaArredi_Stampa_Clip> CreateClip(const TGrigliaArredi_Stampa_Cfg* a_cfg, int32_t a_totalRowsCount,
                                                                  int32_t a_totalColumnsCount);
    // The cutting and the preview's text; null (with the text as the reason) when it cannot cut.
    static std::unique_ptr<TGrigliaArredi_Stampa_Clip> CreateDemoInfo3(const QString& a_spiaggiaDisplayText,
                                                                       const TGrigliaArredi_Stampa_Cfg* a_cfg, int32_t a_totalRowsCount,
                                                                       int32_t a_totalColumnsCount, QString& AErrorText);
    // The model from the cache (made and kept there the first time), then CreateDemoInfo3.
    static std::unique_ptr<TGrigliaArredi_Stampa_Clip> CreateDemoInfo2(const TSpiaggia* a_spiaggia, const TGrigliaArredi_Stampa_Cfg* a_cfg,
                                                                       TDict_BeachId_GrigliaArredi_Model& AModelCache,
                                                                       QString& AErrorText);
};
