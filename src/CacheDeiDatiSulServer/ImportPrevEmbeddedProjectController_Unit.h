/*
 * Declares the selection of parts, the step counter, the result and the controller of a project
 * import, each as an abstract interface with one final implementation. A caller asks the
 * controller for writable parameters, switches parts on and passes them back through the read-only
 * interface. The run tallies its steps in the counter and returns a result that holds its own copy
 * of the report.
 */
#pragma once
// The project of an earlier season's embedded installation on this device brought into the
// current season, part by part (topology, users, company, seasons, sectors, price list,
// packages, equipment, agreements). Each step writes beside the current file and replaces it in
// one rename only when it succeeded, so a failed step leaves the current file as it was. The
// earlier installation is only read. Every step is reported in the report and the import log.

#include <QString>
#include <cstdint>
#include <memory>

// Forward declarations suffice because the controller holds these types by unique_ptr and its
// constructor and destructor are defined in the .cpp file.
class IImportFromPrevVersionLogController;
class TImportPrevEmbeddedVersionProjectPathsAndFileNames;

// The read-only view that a run receives. A null pointer and an object with no part set are
// opposites there: null runs all nine steps, the empty object runs none.
class IImportPrevEmbeddedProjectParams {
public:
    virtual ~IImportPrevEmbeddedProjectParams() = default;
    virtual bool IsEmpty() const = 0;
    virtual bool GetImportTopology() const = 0;
    virtual bool GetImportUsers() const = 0;
    virtual bool GetImportAccountAndVenueInfo() const = 0;
    virtual bool GetImportSeasons() const = 0;
    virtual bool GetImportSettoriLogici() const = 0;
    virtual bool GetImportPriceList() const = 0;
    virtual bool GetImportPackets() const = 0;
    virtual bool GetImportEquipments() const = 0;
    virtual bool GetImportAgreementsAndDiscounts() const = 0;
};

// Adds the setters for the caller that prepares a run. ClearAll and SetAll overwrite every part,
// so individual choices must come after them: SetAll followed by SetImportUsers(false) selects
// eight parts.
class IImportPrevEmbeddedProjectWritableParams : public IImportPrevEmbeddedProjectParams {
public:
    virtual void ClearAll() = 0;
    virtual void SetAll() = 0;
    virtual void SetImportTopology(bool AValue) = 0;
    virtual void SetImportUsers(bool AValue) = 0;
    virtual void SetImportAccountAndVenueInfo(bool AValue) = 0;
    virtual void SetImportSeasons(bool AValue) = 0;
    virtual void SetImportSettoriLogici(bool AValue) = 0;
    virtual void SetImportPriceList(bool AValue) = 0;
    virtual void SetImportPackets(bool AValue) = 0;
    virtual void SetImportEquipments(bool AValue) = 0;
    virtual void SetImportAgreementsAndDiscounts(bool AValue) = 0;
};

// Nine independent flags; no setter affects another part, and no dependency between parts is
// checked.
class TImportPrevEmbeddedProjectParameters final : public IImportPrevEmbeddedProjectWritableParams {
public:
    bool IsEmpty() const override;
    bool GetImportTopology() const override { return FImportTopology; }
    bool GetImportUsers() const override { return FImportUsers; }
    bool GetImportAccountAndVenueInfo() const override { return FImportAccountAndVenueInfo; }
    bool GetImportSeasons() const override { return FImportSeasons; }
    bool GetImportSettoriLogici() const override { return FImportSettoriLogici; }
    bool GetImportPriceList() const override { return FImportPriceList; }
    bool GetImportPackets() const override { return FImportPackets; }
    bool GetImportEquipments() const override { return FImportEquipments; }
    bool GetImportAgreementsAndDiscounts() const override { return FImportAgreementsAndDiscounts; }
    void ClearAll() override { SetEvery(false); }
    void SetAll() override { SetEvery(true); }
    void SetImportTopology(bool AValue) override { FImportTopology = AValue; }
    void SetImportUsers(bool AValue) override { FImportUsers = AValue; }
    void SetImportAccountAndVenueInfo(bool AValue) override { FImportAccountAndVenueInfo = AValue; }
    void SetImportSeasons(bool AValue) override { FImportSeasons = AValue; }
    void SetImportSettoriLogici(bool AValue) override { FImportSettoriLogici = AValue; }
    void SetImportPriceList(bool AValue) override { FImportPriceList = AValue; }
    void SetImportPackets(bool AValue) override { FImportPackets = AValue; }
    void SetImportEquipments(bool AValue) override { FImportEquipments = AValue; }
    void SetImportAgreementsAndDiscounts(bool AValue) override { FImportAgreementsAndDiscounts = AValue; }

private:
    void SetEvery(bool a_value);
    // All start off, so a newly created object selects nothing until the caller sets a part.
    bool FImportTopology = false, FImportUsers = false, FImportAccountAndVenueInfo = false, FImportSeasons = false,
         FImportSettoriLogici = false, FImportPriceList = false, FImportPackets = false, FImportEquipments = false,
         FImportAgreementsAndDiscounts = false;
};

// Only a scope for its static function, hence the deleted constructor. The caller gets the
// writable interface and does not depend on the concrete class.
struct TImportPrevEmbeddedProjectParamsFactory {
    TImportPrevEmbeddedProjectParamsFactory() = delete;
    static std::shared_ptr<IImportPrevEmbeddedProjectWritableParams> CreateWritable();
};

class IImportStepsCounterResult {
public:
    virtual ~IImportStepsCounterResult() = default;
    virtual int32_t GetImportStepsCount() const = 0;
    virtual int32_t GetImportStepsSuccessCount() const = 0;
    virtual int32_t GetImportStepsErrorCount() const = 0;
};

// A snapshot of the three counts: steps counted after it was taken do not change it. The
// constructor stores the values as given, without checking that they add up.
class TImportStepsCounterResult final : public IImportStepsCounterResult {
public:
    TImportStepsCounterResult(int32_t AImportStepsCount, int32_t AImportStepsSuccessCount, int32_t AImportStepsErrorCount)
        : FImportStepsCount(AImportStepsCount), FImportStepsSuccessCount(AImportStepsSuccessCount),
          FImportStepsErrorCount(AImportStepsErrorCount) {}
    int32_t GetImportStepsCount() const override { return FImportStepsCount; }
    int32_t GetImportStepsSuccessCount() const override { return FImportStepsSuccessCount; }
    int32_t GetImportStepsErrorCount() const override { return FImportStepsErrorCount; }

private:
    int32_t FImportStepsCount, FImportStepsSuccessCount, FImportStepsErrorCount;
};

// Takes one call for each step that was run; steps left out of the selection are not reported to
// it and so do not enter the total.
class IImportStepsCounter {
public:
    virtual ~IImportStepsCounter() = default;
    virtual void IncImportStepSuccess(bool AImportStepSuccess) = 0;
    virtual std::shared_ptr<IImportStepsCounterResult> GetImportStepsCounterResult() const = 0;
};

class TImportStepsCounter final : public IImportStepsCounter {
public:
    void IncImportStepSuccess(bool AImportStepSuccess) override;
    std::shared_ptr<IImportStepsCounterResult> GetImportStepsCounterResult() const override;

private:
    // The total is stored beside its two parts and moves with them in IncImportStepSuccess, the
    // one place that changes them.
    int32_t FImportStepsCount = 0, FImportStepsSuccessCount = 0, FImportStepsErrorCount = 0;
};

class IImportPrevEmbeddedProjectResult {
public:
    virtual ~IImportPrevEmbeddedProjectResult() = default;
    virtual bool GetSuccess() const = 0;
    virtual int32_t GetPrevSeasonYear() const = 0;
    // Zero does not imply success: a run with no part selected has 0 errors, yet GetSuccess() is
    // false.
    virtual int32_t GetImportStepsErrorCount() const = 0;
    virtual QString GetProcedureDescription() const = 0;
};

// Owns copies of all its values, so it stays valid after the controller is destroyed or starts
// another run, which clears the controller's own report.
class TImportPrevEmbeddedProjectResult final : public IImportPrevEmbeddedProjectResult {
public:
    TImportPrevEmbeddedProjectResult(bool ASuccess, int32_t APrevSeasonYear, int32_t AImportStepsErrorCount,
                                     QString AProcedureDescription)
        : FSuccess(ASuccess), FPrevSeasonYear(APrevSeasonYear), FImportStepsErrorCount(AImportStepsErrorCount),
          FProcedureDescription(std::move(AProcedureDescription)) {}
    bool GetSuccess() const override { return FSuccess; }
    int32_t GetPrevSeasonYear() const override { return FPrevSeasonYear; }
    int32_t GetImportStepsErrorCount() const override { return FImportStepsErrorCount; }
    QString GetProcedureDescription() const override { return FProcedureDescription; }

private:
    bool FSuccess;
    int32_t FPrevSeasonYear;
    int32_t FImportStepsErrorCount;
    QString FProcedureDescription;
};

// The same controller can run repeatedly: the year is fixed at construction, while the parts are
// chosen at each call.
class IImportPrevEmbeddedProjectController {
public:
    virtual ~IImportPrevEmbeddedProjectController() = default;
    virtual int32_t GetPrevSeasonYear() const = 0;
    virtual std::shared_ptr<IImportPrevEmbeddedProjectWritableParams> CreateWritableParams() const = 0;
    // Absent parameters run all nine steps.
    virtual std::shared_ptr<IImportPrevEmbeddedProjectResult> ImportPrevEmbeddedProject(
        const IImportPrevEmbeddedProjectParams* AImportPrevEmbeddedProjectParams) = 0;
};

class TImportPrevEmbeddedProjectController final : public IImportPrevEmbeddedProjectController {
public:
    // Raises "Argument is null: PrevSeasonYear." for a year below 1.
    explicit TImportPrevEmbeddedProjectController(int32_t APrevSeasonYear);
    // Defined in the .cpp file because deleting the unique_ptr members needs their complete types,
    // which are only declared here.
    ~TImportPrevEmbeddedProjectController() override;
    int32_t GetPrevSeasonYear() const override { return FPrevSeasonYear; }
    // The object returned has every part off and is not kept by the controller, so changing it
    // affects a run only when it is passed to one.
    std::shared_ptr<IImportPrevEmbeddedProjectWritableParams> CreateWritableParams() const override;
    std::shared_ptr<IImportPrevEmbeddedProjectResult> ImportPrevEmbeddedProject(
        const IImportPrevEmbeddedProjectParams* AImportPrevEmbeddedProjectParams) override;

private:
    // The single path by which text reaches both the report and the log; writing to either one
    // directly would make them differ.
    void Entry(const QString& a_text);
    void FileEntry(const QString& a_title, const QString& a_file, const QString& a_message);
    bool Preparation(const QString& S, const QString& D);
    // a_number is the position in the table of steps, counted from 1, and selects the handling.
    // True can also mean that an optional part had no earlier file and nothing was replaced.
    bool Step(int a_number, const QString& a_name, const QString& S, const QString& D);

    int32_t FPrevSeasonYear;
    // Gives the source paths of the season in FPrevSeasonYear. It is created after the year has
    // been checked and is dereferenced without a null test.
    std::unique_ptr<TImportPrevEmbeddedVersionProjectPathsAndFileNames> FPrevEmbeddedProjectPathHelper;
    // Grows during a run, is cleared at the start of the next and is copied into the result.
    QString FProcedureDescription;
    // Set by the constructor and never reset, so Entry uses it without a null test; a log without
    // a writer is handled inside it.
    std::unique_ptr<IImportFromPrevVersionLogController> FImportFromPrevVersionLogController;
};
