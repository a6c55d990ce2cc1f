#include "Foundation/Traduci_Unit.h"

#include <atomic>

#include "Foundation/IndirizziProduttore_Unit.h"
#include "Foundation/Traduci_Testi_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kTesto_EMailAssistenza = 1143;
constexpr int kTesto_IstruzioniServer = 1132;
constexpr int kTesto_ScaricaServer = 2862;

// Written on the main thread, read from any thread.
std::atomic<int> g_linguaId{-1};

QString TestoDellaTabella(int a_id) {
    if (a_id < 1 || a_id > Traduci_Testi::kNumeroTesti) return QString();
    const Traduci_Testi::TTesto& t = Traduci_Testi::kTesti[a_id];
    // The table is constant for the whole run: wrap it, do not copy it.
    return QString::fromRawData(reinterpret_cast<const QChar*>(t.Testo), t.Lunghezza);
}

}  // namespace

QString TTraduci::Id(int a_id) {
    switch (a_id) {
        case kTesto_EMailAssistenza:
            return TIndirizziProduttore::EMailAssistenza();
        case kTesto_IstruzioniServer:
        case kTesto_ScaricaServer:
            return TestoDellaTabella(a_id) + TIndirizziProduttore::SitoWeb();
        default:
            return TestoDellaTabella(a_id);
    }
}

QString TTraduci::Id_ConCRLF(int a_id) {
    QString s = Id(a_id);
    if (!s.contains(QLatin1Char('\\'))) return s;
    s.replace(u"\\r\\n"_s, u"\n"_s);
    s.replace(u"\\n"_s, u"\n"_s);
    return s;
}

bool TTraduci::CambiaLingua(int a_linguaId) {
    g_linguaId.store(a_linguaId);
    return true;
}

int TTraduci::LinguaId() { return g_linguaId.load(); }

QString TTraduci::LinguaId_ToDisplayText(int a_linguaId) {
    switch (a_linguaId) {
        case 1:
            return u"Italiano"_s;
        case 2:
            return u"English"_s;
        default:
            return QString();
    }
}
