#pragma once
// The packages catalogue list as it is drawn: one header per beach of the topology, in the
// beaches' order, each followed by its packages (or saying that it has none), then the packages
// of no beach under "Non associati".

#include <QList>
#include <QString>

class TElencoDi_Spiaggia;
class TListView_Row_ViewModel_Base;

struct TPacchetti_ElencoPerSpiaggia_Voce {
    bool Intestazione = false;
    QString Testo;                                  // of a header
    TListView_Row_ViewModel_Base* Riga = nullptr;  // of a row (still owned by its list)
};

struct TPacchetti_ElencoPerSpiaggia {
    TPacchetti_ElencoPerSpiaggia() = delete;
    // The rows keep their order under each header; a row that is not a package row counts as a
    // package of no beach, and so does a package of a beach the topology does not have.
    static QList<TPacchetti_ElencoPerSpiaggia_Voce> Componi(const TElencoDi_Spiaggia* a_spiagge,
                                                          const QList<TListView_Row_ViewModel_Base*>& a_righe);
};
