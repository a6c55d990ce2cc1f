/*
 * Maps icon set codes to PNG names and back, through two lists of code and name pairs, one for
 * free spots and one for occupied ones. Both lists are filled together on the first call that
 * needs them and are only read afterwards, so lookups take no lock of their own. Each lookup scans
 * a list from its start, and the first match wins.
 */
#include "App/TVShow/SpiaggiaHtml_Icons_cxicons_Unit.h"

#include <QList>
#include <mutex>
#include <utility>

using namespace Qt::StringLiterals;

namespace cxicons_detail {
struct TTabelle {
    // In code order, so that a name found in both tables gives the first set that has it.
    QList<std::pair<TIconeArea_Insieme_Enum, QString>> Liberi;
    QList<std::pair<TIconeArea_Insieme_Enum, QString>> Occupati;
};

// The function-local static is initialised once even when several threads arrive together; the
// others wait for the lambda to finish. The returned reference stays valid until the program's
// static objects are destroyed.
const TTabelle& Tabelle() {
    static const TTabelle t = [] {
        TTabelle r;
        const auto coppia = [&](TIconeArea_Insieme_Enum a_code, const QString& a_base) {
            r.Liberi.append({a_code, a_base + u"_Libero.png"_s});
            r.Occupati.append({a_code, a_base + u"_Occupato.png"_s});
        };
        // For sets that look the same in either state: both lists get one name, so the state can't
        // be told back from it.
        const auto uguale = [&](TIconeArea_Insieme_Enum a_code, const QString& a_name) {
            r.Liberi.append({a_code, a_name});
            r.Occupati.append({a_code, a_name});
        };
        const QStringList ombrelloni = {u"OmbrelloneVerde"_s,   u"OmbrelloneRosso"_s,  u"OmbrelloneArancio"_s,
                                        u"OmbrelloneBlu"_s,     u"OmbrelloneCeleste"_s, u"OmbrelloneGiallo"_s,
                                        u"OmbrelloneOro"_s,     u"OmbrelloneViola"_s,  u"OmbrellonePagliaMarrone"_s};
        // The code comes from the position: index 8, OmbrellonePagliaMarrone, gets 11 + 8 = 19.
        // Inserting or reordering names shifts the codes after them, and the page's class names
        // count from the same first codes.
        for (int i = 0; i < ombrelloni.size(); ++i) coppia(11 + i, ombrelloni[i]);
        const QStringList tende = {u"TendaBeige"_s, u"TendaGiallo"_s, u"TendaRosso"_s, u"TendaTurchese"_s,
                                   u"TendaVerde"_s};
        for (int i = 0; i < tende.size(); ++i) coppia(201 + i, tende[i]);
        coppia(401, u"LettinoBianco"_s);
        coppia(402, u"LettinoVerde"_s);
        coppia(501, u"CabinaMarrone"_s);
        const QStringList canoe = {u"CanoaArancione"_s, u"CanoaAzzurra"_s, u"CanoaRosa"_s, u"CanoaRossa"_s,
                                   u"CanoaVerde"_s};
        for (int i = 0; i < canoe.size(); ++i) coppia(101 + i, canoe[i]);
        const QStringList giochi = {u"Giochi_Altalena.png"_s, u"Giochi_Calcio.png"_s, u"Giochi_Pallavolo.png"_s,
                                    u"Giochi_Tennis.png"_s};
        for (int i = 0; i < giochi.size(); ++i) uguale(601 + i, giochi[i]);
        const QStringList passerelle = {u"Passerella_O.png"_s, u"Passerella_O_Impronte.png"_s, u"Passerella_V.png"_s,
                                        u"Passerella_V_Impronte.png"_s};
        for (int i = 0; i < passerelle.size(); ++i) uguale(651 + i, passerelle[i]);
        uguale(751, u"PiscinaQuadrato1.png"_s);
        uguale(752, u"PiscinaQuadrato2.png"_s);
        uguale(761, u"PiscinaPiccola.png"_s);
        const QStringList grandi = {u"PiscinaGrandeAS.png"_s, u"PiscinaGrandeBS.png"_s, u"PiscinaGrandeBD.png"_s,
                                    u"PiscinaGrandeAD.png"_s};
        // The order is AS, BS, BD, AD, so 773 is PiscinaGrandeBD.png.
        for (int i = 0; i < grandi.size(); ++i) uguale(771 + i, grandi[i]);
        return r;
    }();
    return t;
}
}  // namespace cxicons_detail
using namespace cxicons_detail;

void TBundle_cxicons_FileName::Inizializza() { (void)Tabelle(); }

QString TBundle_cxicons_FileName::Icon_to_FileName(TIconeArea_Insieme_Enum a_insieme, bool a_libero) {
    for (const auto& [code, name] : a_libero ? Tabelle().Liberi : Tabelle().Occupati)
        if (code == a_insieme) return name;
    return {};
}

TIconeArea_Insieme_Enum TBundle_cxicons_FileName::FileName_to_Enum(const QString& a_name, bool& a_libero) {
    for (const auto& [code, name] : Tabelle().Liberi)
        if (name.compare(a_name, Qt::CaseInsensitive) == 0) {
            a_libero = true;
            return code;
        }
    // Only "_Occupato.png" names can match here: "Passerella_O.png" is in both lists and has
    // already returned 651 as free.
    for (const auto& [code, name] : Tabelle().Occupati)
        if (name.compare(a_name, Qt::CaseInsensitive) == 0) {
            a_libero = false;
            return code;
        }
    // No set in the lists has code 0, so it can stand for an unknown name.
    a_libero = false;
    return 0;
}
