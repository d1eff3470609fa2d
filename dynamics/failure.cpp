// SPDX-License-Identifier: MIT
#include "dynamics/failure.h"

#include "dynamics/parameter_fields.h"

namespace cordalia {
namespace {

// A 10,000-digit text would make the message box unreadable; the failure
// keeps the whole text, the message quotes its beginning.
constexpr std::size_t kQuotedTextLimit = 40;

std::string Quote(const std::string& text) {
    if (text.size() <= kQuotedTextLimit) return "«" + text + "»";
    std::size_t cut = kQuotedTextLimit;
    // Never split a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "«" + text.substr(0, cut) + "…»";
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

std::string Capitalised(std::string phrase) {
    // Every description starts with the ASCII "el".
    if (!phrase.empty()) phrase[0] = static_cast<char>(phrase[0] - 'a' + 'A');
    return phrase;
}

std::string Compose(FailureKind kind, std::optional<FieldId> field, const std::string& text) {
    const std::string subject = field ? Capitalised(DescribeField(*field)) : std::string();
    switch (kind) {
    case FailureKind::NotANumber:
        if (IsBlank(text)) return subject + " está vacío: escriba un número.";
        return subject + " contiene " + Quote(text) + ", que no es un número.";
    case FailureKind::OutOfRange:
        return subject + " contiene " + Quote(text) +
               ", un número demasiado grande para las cuentas del programa.";
    case FailureKind::ZeroScale:
        if (!field) return "La escala no puede ser cero.";
        return subject + " contiene " + Quote(text) +
               ": la escala no puede ser cero, no dejaría ningún cuadrado visible.";
    case FailureKind::Overflow:
        return "Las cuentas se desbordaron: la trayectoria creció más allá de lo que el "
               "programa puede calcular y se detuvo.";
    case FailureKind::CoordinateOutOfRange:
        if (field) {
            return subject + " contiene " + Quote(text) +
                   ", que deja el cuadrado visible demasiado lejos para dibujarlo.";
        }
        return "Un punto queda demasiado lejos para dibujarlo: el centro, la escala o la "
               "trayectoria salen del rango del dibujo, y el dibujo se detuvo.";
    }
    return {};
}

}  // namespace

Failure::Failure(FailureKind kind, std::optional<FieldId> field, std::string typedText)
    : std::runtime_error(Compose(kind, field, typedText)),
      kind_(kind),
      field_(field),
      typedText_(std::move(typedText)) {}

std::string DescribeField(FieldId id) {
    const FieldInfo& info = InfoOf(id);
    if (!info.isCoefficient) return "el campo «" + std::string(info.caption) + "»";
    if (info.caption.empty()) return "el término constante de " + std::string(info.equation);
    return "el coeficiente de " + std::string(info.caption) + " en " + std::string(info.equation);
}

std::string FailureMessage(const Failure& failure) { return failure.what(); }

}  // namespace cordalia
