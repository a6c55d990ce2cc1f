/*
 * Defines how a JSON conversion reports its outcome: a serializer gives back a success flag, an
 * error message and the text, a deserializer the same flag and message with a model in place of
 * the text. Callers work through the interfaces and own each result through a unique_ptr. A text
 * result can be read repeatedly, whereas a model can be taken only once.
 */
#pragma once
// The results of the JSON serialisers and deserialisers of the server link.

#include <QString>
#include <memory>

class IJSONSerializerResult {
public:
    virtual ~IJSONSerializerResult() = default;
    virtual bool GetSuccess() const = 0;
    virtual QString GetErrorMessage() const = 0;
    virtual QString GetJSONText() const = 0;
};

class TJSONSerializerResult final : public IJSONSerializerResult {
public:
    TJSONSerializerResult(bool a_success, QString a_errorMessage, QString a_jsonText)
        : FSuccess(a_success), FErrorMessage(std::move(a_errorMessage)), FJSONText(std::move(a_jsonText)) {}
    bool GetSuccess() const override { return FSuccess; }
    QString GetErrorMessage() const override { return FErrorMessage; }
    QString GetJSONText() const override { return FJSONText; }

private:
    bool FSuccess;
    QString FErrorMessage;
    QString FJSONText;
};

template <typename T>
class IJSONDeserializerResult {
public:
    virtual ~IJSONDeserializerResult() = default;
    virtual bool GetSuccess() const = 0;
    virtual QString GetErrorMessage() const = 0;
    // Hands the model to the caller (null once taken, or when there is none).
    virtual std::unique_ptr<T> GetModel() = 0;
};

template <typename T>
class TJSONDeserializerResult final : public IJSONDeserializerResult<T> {
public:
    // The three values are stored as given and not checked against each other, so success with a
    // null model is a possible state; test the pointer as well as the flag.
    TJSONDeserializerResult(bool a_success, QString a_errorMessage, std::unique_ptr<T> a_model)
        : FSuccess(a_success), FErrorMessage(std::move(a_errorMessage)), FModel(std::move(a_model)) {}
    bool GetSuccess() const override { return FSuccess; }
    QString GetErrorMessage() const override { return FErrorMessage; }
    // Moving from FModel leaves it null, while GetSuccess keeps its value after the model has
    // gone.
    std::unique_ptr<T> GetModel() override { return std::move(FModel); }

private:
    bool FSuccess;
    QString FErrorMessage;
    std::unique_ptr<T> FModel;
};

template <typename T>
class IJSONSerializer {
public:
    virtual ~IJSONSerializer() = default;
    virtual std::unique_ptr<IJSONSerializerResult> Serialize(const T* a_model) = 0;
};

template <typename T>
class IJSONDeserializer {
public:
    virtual ~IJSONDeserializer() = default;
    virtual std::unique_ptr<IJSONDeserializerResult<T>> Deserialize(const QString& a_text) = 0;
};
