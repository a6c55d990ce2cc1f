#pragma once
// What the one-day statistics views share: the section on top (the many-days grid has it too)
// with the single-date tool bar centred in it, the hidden bottom bar with "Apri in Excel", and
// the day's rows built on a pool task and handed back to the main thread while the view lives
// (only the host's newest build lands, so a quick operator never sees another day's figures).

#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "Foundation/Exception_Unit.h"

class QPushButton;
class QVBoxLayout;
class TFrame_Stat_ToolbarTop_SelectSingleDateButtons;
class TStat_ToolbarTop_SelectSingleDate_Model;

class TFrame_Stat_SingleDay_Base : public QWidget {
public:
    // Builds in flight (for the tests).
    int BuildsPending() const { return FBuildsPending; }

    // The view's column without margins (a_column) and its empty section "lySectionTop" on top,
    // 96 px high (returned).
    static QWidget* SezioneSuperiore(QWidget* a_view, QVBoxLayout*& a_column);
    // SezioneSuperiore with the bar of a_toolbar in it, 303 px wide and centred (a_buttons).
    static QWidget* SezioneDelGiorno(QWidget* a_view, QVBoxLayout*& a_column, TStat_ToolbarTop_SelectSingleDate_Model& a_toolbar,
                                     TFrame_Stat_ToolbarTop_SelectSingleDateButtons*& a_buttons);
    // The bottom bar, hidden, with "Apri in Excel" hidden and disabled (a_button), at the end of a_column.
    static QWidget* BarraInferiore(QWidget* a_view, QVBoxLayout* a_column, QPushButton*& a_button);

    TFrame_Stat_ToolbarTop_SelectSingleDateButtons* FView_SelectDateButtons = nullptr;

protected:
    explicit TFrame_Stat_SingleDay_Base(QWidget* AOwner) : QWidget(AOwner) {}

    // Each build a_host asks for runs on a pool task. On the main thread, while the view lives:
    // a_errore with the message of a build that raised one, else a_mostra when its rows land.
    // a_allaRichiesta (may be empty) runs at the request itself.
    template <class THost>
    void CostruisciNelPool(THost& a_host, std::function<void()> a_allaRichiesta, std::function<void()> a_mostra,
                           std::function<void(const QString&)> a_errore) {
        using TRequest = typename THost::TBuildRequest;
        a_host.OnBuildRequested = [this, &a_host, a_allaRichiesta, a_mostra, a_errore](TRequest ARequest) {
            if (a_allaRichiesta) a_allaRichiesta();
            auto request = std::make_shared<TRequest>(std::move(ARequest));
            Avvia([&a_host, request, a_mostra, a_errore]() -> std::function<void()> {
                auto rows = std::make_shared<decltype(request->Build())>();
                QString errore;
                try {
                    *rows = request->Build();
                } catch (const std::exception& e) {
                    errore = ExceptionMessageText(e);
                }
                return [&a_host, request, rows, errore, a_mostra, a_errore] {
                    if (!errore.isEmpty()) {
                        a_errore(errore);
                        return;
                    }
                    if (a_host.SetRows(request->Generation, std::move(*rows))) a_mostra();
                };
            });
        };
    }

private:
    // a_costruisci on a pool task; what it returns runs on the main thread while the view lives.
    void Avvia(std::function<std::function<void()>()> a_costruisci);

    int FBuildsPending = 0;
};
