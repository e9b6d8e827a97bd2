/*
 * Keeps the program's chosen language and its catalogs in one shared, locked state. UseLanguage
 * picks a catalog, and ApplyLanguage hands it to the application, along with the layout direction.
 * The choice can be made before an application exists: it is then kept until ApplyLanguage runs
 * again, as EnsureToolkit does. Text lookups ask the program's catalog directly, so they work
 * without an application too.
 */
#include "platform/Translation.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>

#include "platform/qt/Language.h"

namespace {

// The catalogs built into the program live here among its resources.
constexpr const char* kBuiltIn = ":/translations";

struct Language {
    // Guards the fields below. It is not recursive, so a function holding it must release it
    // before calling another that locks it.
    std::mutex lock;
    // The catalog's language, as "de" or "pt_BR"; empty for English.
    std::string chosen;
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> toolkit;
    // The application the catalogs were given to, so that they are taken back from it.
    QCoreApplication* givenTo = nullptr;
};

Language& Current() {
    static Language language;
    return language;
}

// The caller holds the lock. An application that has since gone is merely compared by address, not
// touched, and the catalogs are then free to be given to the next one.
void TakeBack(Language& language) {
    if (language.givenTo != nullptr && language.givenTo == QCoreApplication::instance()) {
        if (language.own) QCoreApplication::removeTranslator(language.own.get());
        if (language.toolkit) QCoreApplication::removeTranslator(language.toolkit.get());
    }
    language.givenTo = nullptr;
}

// The toolkit's catalog of `language` from the system's translations; null where the
// system has none (the toolkit's translations are not installed).
std::unique_ptr<QTranslator> ToolkitCatalog(const QString& language) {
    auto toolkit = std::make_unique<QTranslator>();
    if (!toolkit->load(QStringLiteral("qtbase_") + language,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return toolkit;
}

}  // namespace

namespace platform {

void ApplyLanguage() {
    Language& language = Current();
    std::lock_guard<std::mutex> hold(language.lock);
    // Without a GUI application there is nothing to install into; the choice stays in the state
    // for a later call.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
    TakeBack(language);
    // Qt asks the translator installed last first, so the program's own catalog goes in after the
    // toolkit's and wins where both have a text.
    if (language.toolkit) QCoreApplication::installTranslator(language.toolkit.get());
    if (language.own) QCoreApplication::installTranslator(language.own.get());
    language.givenTo = QCoreApplication::instance();
    const QLocale locale(QString::fromStdString(language.chosen));
    QGuiApplication::setLayoutDirection(language.chosen.empty() ? Qt::LeftToRight
                                                                : locale.textDirection());
}

}  // namespace platform

std::string UseLanguage(const char* catalog, const std::vector<std::string>& languages) {
    Language& language = Current();
    {
        std::lock_guard<std::mutex> hold(language.lock);
        TakeBack(language);
        language.own.reset();
        language.toolkit.reset();
        // Back to English first, which is what remains when none of the wanted languages has a
        // catalog.
        language.chosen.clear();
        for (const std::string& wanted : languages) {
            auto own = std::make_unique<QTranslator>();
            // The toolkit's search: "sysdeck_de_DE", then "sysdeck_de".
            const QString name = QString::fromUtf8(catalog) + u'_' + QString::fromStdString(wanted);
            // The first language with a usable catalog wins. For "fr" and then "de_DE", with just
            // a "de" catalog built in, "fr" fails and "de_DE" loads the "de" one; the language is
            // then read from the catalog, not from the wish.
            if (!own->load(name, QString::fromUtf8(kBuiltIn)) || own->isEmpty()) continue;
            language.chosen = own->language().toStdString();
            language.toolkit = ToolkitCatalog(own->language());
            language.own = std::move(own);
            break;
        }
    }
    // Called after the block above has released the lock, since ApplyLanguage takes it itself. The
    // lock is taken anew to read the result.
    platform::ApplyLanguage();
    std::lock_guard<std::mutex> hold(language.lock);
    return language.chosen;
}

std::string TranslatedText(const char* context, const char* text) {
    Language& language = Current();
    {
        std::lock_guard<std::mutex> hold(language.lock);
        if (language.own) {
            const QString translated = language.own->translate(context, text);
            // An empty result means the catalog lacks the text, and the source text is returned
            // instead.
            if (!translated.isEmpty()) return translated.toStdString();
        }
    }
    return text;
}

// The count selects a plural form and is not written into the text here. It is clamped because
// translate takes an int, in which -1 means no count: -3 becomes 0, and values above INT_MAX
// become INT_MAX. `english` is returned as it stands, so the caller must already have picked its
// form.
std::string TranslatedCount(const char* context, const char* text, long count,
                            const char* english) {
    Language& language = Current();
    {
        std::lock_guard<std::mutex> hold(language.lock);
        if (language.own) {
            // The catalog picks the form by the language's own rule for the count.
            const QString translated = language.own->translate(
                context, text, nullptr, static_cast<int>(std::clamp<long>(count, 0, INT_MAX)));
            if (!translated.isEmpty()) return translated.toStdString();
        }
    }
    return english;
}

std::string ChosenLanguage() {
    Language& language = Current();
    std::lock_guard<std::mutex> hold(language.lock);
    return language.chosen;
}

bool LanguageIsRightToLeft() {
    Language& language = Current();
    std::lock_guard<std::mutex> hold(language.lock);
    return !language.chosen.empty() &&
           QLocale(QString::fromStdString(language.chosen)).textDirection() == Qt::RightToLeft;
}
