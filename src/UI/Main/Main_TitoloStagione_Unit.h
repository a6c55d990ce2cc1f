#pragma once
// The season the main window's caption names: the year of the season the project works on, and
// the caption's refresh whenever another seasons list comes into use (the project loaded or
// reloaded, the seasons edited).

#include <QObject>
#include <cstdint>
#include <functional>

class TMain_TitoloStagione final : public QObject {
public:
    // a_aggiorna runs on a_parent's thread, after the seasons changed; never once this is gone.
    TMain_TitoloStagione(QObject* a_parent, std::function<void()> a_aggiorna);
    ~TMain_TitoloStagione() override;
    TMain_TitoloStagione(const TMain_TitoloStagione&) = delete;
    TMain_TitoloStagione& operator=(const TMain_TitoloStagione&) = delete;

    // The year of the project's season (TStagioni::AnnoDiLavoro); the build's season year while
    // the project has no season.
    static int32_t AnnoDelProgetto();

private:
    std::function<void()> FAggiorna;
    int32_t FSottoscrizione = -1;
};
