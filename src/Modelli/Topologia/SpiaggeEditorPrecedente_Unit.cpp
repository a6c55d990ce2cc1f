/*
 * Picks the beaches whose VersioneEditor is 1 or lower and builds an Italian notice about them.
 * Avviso takes the list from Nomi and the menu path from ComandoEditor, and an empty list means no
 * notice at all.
 */
#include "Modelli/Topologia/SpiaggeEditorPrecedente_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Foundation/TMessageFromMainMenu_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

QStringList TSpiaggeEditorPrecedente::Nomi(const TTopologia* a_topologia) {
    QStringList nomi;
    if (!a_topologia || !a_topologia->Spiagge()) return nomi;
    for (const auto& s : a_topologia->Spiagge()->List()) {
        if (!s || s->VersioneEditor > 1) continue;
        const QString nome = s->GetCodiceENome();
        // A beach with neither code nor name still gets an entry, because Avviso chooses singular
        // or plural by the count.
        nomi << (nome.isEmpty() ? u"senza nome"_s : nome);
    }
    return nomi;
}

QString TSpiaggeEditorPrecedente::ComandoEditor() {
    // The grid editor's command of the main window's menu.
    constexpr int32_t kCmd_ModificaSpiaggia = 32;
    const auto voce = TMenuLaterale_Comandi::TrovaVoce(kCmd_ModificaSpiaggia);
    // The label is read from the menu, so the notice follows it; the fixed text stands in when the
    // entry is not found.
    return TTraduci::Id(2683) + u" > "_s + (voce ? voce->Testo : u"Modifica spiaggia"_s);
}

QString TSpiaggeEditorPrecedente::Avviso(const TTopologia* a_topologia, const QString& a_schermo) {
    const QStringList nomi = Nomi(a_topologia);
    if (nomi.isEmpty()) return QString();
    // The separator closes one quote and opens the next, so each name ends up in its own pair.
    const QString elenco = u"\""_s + nomi.join(u"\", \""_s) + u"\""_s;
    const bool una = nomi.size() == 1;
    return Format(una ? u"La spiaggia %s è stata disegnata con l'editor precedente, e %s vale solo per le spiagge disegnate "
                        u"con la griglia. Per usarla qui, ridisegnala in %s con il pulsante +."_s
                      : u"Le spiagge %s sono state disegnate con l'editor precedente, e %s vale solo per le spiagge disegnate "
                        u"con la griglia. Per usarle qui, ridisegnale in %s con il pulsante +."_s,
                  {elenco, a_schermo, ComandoEditor()});
}
