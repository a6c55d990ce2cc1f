#include "App/ExtractZipResult_Unit.h"

TExtractedFileItem::TExtractedFileItem(QString AFileName, int32_t AFileZipIndex, TExtractedFileStatus AStatus,
                                       QString AErrorMessage)
    : FFileName(std::move(AFileName)),
      FFileZipIndex(AFileZipIndex),
      FStatus(AStatus),
      FErrorMessage(std::move(AErrorMessage)) {}

TExtractZipResult::TExtractZipResult(bool AStatusError, QString AErrorText, QString ADestPath,
                                     int32_t AFileIgnoreCount, int32_t AFileSuccessCount, int32_t AFileErrorCount,
                                     TExtractedFileItems AFiles)
    : FStatusError(AStatusError),
      FErrorText(std::move(AErrorText)),
      FDestPath(std::move(ADestPath)),
      FFileIgnoreCount(AFileIgnoreCount),
      FFileSuccessCount(AFileSuccessCount),
      FFileErrorCount(AFileErrorCount),
      FFiles(std::move(AFiles)) {}

void TExtractZipResultBuilder::SetError(const QString& AText) {
    FStatusError = true;
    FErrorText = AText;
}

void TExtractZipResultBuilder::AddFileIgnore(const QString& AFileName, int32_t AFileIndex) {
    ++FFileIgnoreCount;
    FFiles.append(std::make_shared<TExtractedFileItem>(AFileName, AFileIndex, TExtractedFileStatus::efsIgnored, QString()));
}

void TExtractZipResultBuilder::AddFileSuccess(const QString& AFileName, int32_t AFileIndex) {
    ++FFileSuccessCount;
    FFiles.append(std::make_shared<TExtractedFileItem>(AFileName, AFileIndex, TExtractedFileStatus::efsSuccess, QString()));
}

void TExtractZipResultBuilder::AddFileError(const QString& AFileName, int32_t AFileIndex, const QString& AErrorMessage) {
    ++FFileErrorCount;
    FFiles.append(std::make_shared<TExtractedFileItem>(AFileName, AFileIndex, TExtractedFileStatus::efsError, AErrorMessage));
}

std::shared_ptr<IExtractZipResult> TExtractZipResultBuilder::CreateZipResult() const {
    return std::make_shared<TExtractZipResult>(FStatusError, FErrorText, FDestPath, FFileIgnoreCount, FFileSuccessCount,
                                               FFileErrorCount, FFiles);
}
