/*
 * Turns a failure kind into the French title, detail and retry flag that the user gets. The
 * factories end in the one constructor: of() looks the kind up in a fixed catalogue, while
 * unsupportedFormat() and startup() put their own wording in place of some or all of the
 * catalogue's. fromException() sorts a caught error, passing an AppFailure through and wrapping
 * anything else. The constructor also builds the text for what() once, so what() itself has
 * nothing to allocate.
 */
#include "core/errors/app_failure.h"

#include "core/utils/enum_names.h"

namespace lirafon {

namespace {

// One catalogue entry. The pointers refer to string literals, which live as long as the program,
// so an entry can be returned by value and read at any time.
struct Standard
{
    const char16_t* title;
    const char16_t* detail; // null: no detail
    bool retryable;
};

// The switch has no default branch on purpose of use: a compiler that checks enum switches can
// then point out a kind added without an entry here.
Standard standardOf(FailureKind kind)
{
    switch (kind) {
    // The one entry without a detail; of() turns the null pointer into an absent detail.
    case FailureKind::cancelled:
        return {u"Sélection annulée", nullptr, false};
    case FailureKind::corrupted:
        return {
            u"Ce fichier semble endommagé",
            u"Son contenu n’a pas pu être analysé. Essayez de l’ouvrir dans une autre application pour vérifier qu’il est intact.",
            false};
    case FailureKind::documentMissing:
        return {
            u"Ce document n’est plus disponible",
            u"Son contenu est introuvable sur l’appareil. Supprimez-le de la bibliothèque et importez-le à nouveau.",
            false};
    case FailureKind::emptyDocument:
        return {u"Ce fichier ne contient aucun texte lisible",
                u"Choisissez un autre document pour démarrer la lecture.", false};
    case FailureKind::fileGone:
        return {
            u"Ce fichier n’est plus sur l’appareil",
            u"Il a été déplacé ou supprimé depuis la dernière analyse. Actualisez la liste pour la remettre à jour.",
            false};
    case FailureKind::folderUnavailable:
        return {
            u"Ce dossier n’est plus accessible",
            u"Il a peut-être été déplacé, supprimé, ou l’autorisation a été retirée. Ajoutez-le à nouveau depuis vos fichiers.",
            false};
    case FailureKind::imageOnlyPdf:
        return {
            u"Ce PDF ne contient que des images",
            u"Il s’agit probablement d’un document scanné. Sans reconnaissance de caractères, aucun texte ne peut en être extrait.",
            false};
    case FailureKind::legacyWord:
        return {
            u"Les fichiers .doc ne sont pas lisibles",
            u"C’est l’ancien format de Word (97-2003). Ouvrez-le dans Word ou Google Docs et enregistrez-le en .docx, puis revenez ici.",
            false};
    case FailureKind::microphoneDenied:
        return {u"Le micro n’est pas autorisé",
                u"Autorisez l’accès au microphone dans les réglages de l’appareil pour vous enregistrer.", true};
    case FailureKind::noTextOnPage:
        return {
            u"Aucun texte reconnu sur cette photo",
            u"Cadrez la page entière, évitez les reflets, et vérifiez que le texte est imprimé : l’écriture manuscrite n’est pas reconnue.",
            true};
    case FailureKind::ocrFailed:
        return {u"La lecture de cette photo a échoué",
                u"Reprenez la photo bien à plat, avec un bon éclairage et sans ombre portée sur la page.", true};
    case FailureKind::ocrUnavailable:
        return {
            u"La reconnaissance de texte n’existe pas sur cet appareil",
            u"Elle fonctionne sur téléphone et sur tablette. Sur ordinateur, ouvrez plutôt un fichier : PDF, Word, EPUB ou texte.",
            false};
    case FailureKind::recordingFailed:
        return {u"L’enregistrement a échoué",
                u"Vérifiez qu’aucune autre application n’utilise le micro, puis réessayez.", true};
    case FailureKind::recordingMissing:
        return {u"Cet enregistrement est introuvable",
                u"Son fichier audio n’est plus sur l’appareil. Il a été retiré de la liste.", false};
    case FailureKind::speechFailed:
        return {u"La lecture s’est interrompue", u"Relancez la lecture pour reprendre.", true};
    case FailureKind::speechUnavailable:
        return {
            u"La synthèse vocale n’est pas disponible",
            u"Aucun moteur de synthèse vocale n’a été trouvé sur cet appareil. Installez-en un depuis les réglages du système.",
            true};
    case FailureKind::storageFull:
        return {u"Impossible d’enregistrer ce document",
                u"Il n’y a peut-être plus assez d’espace libre sur l’appareil. Libérez de la place, puis réessayez.",
                true};
    // The limit is written out in the sentence and not read from a constant, so the text has to be
    // edited by hand if the limit changes.
    case FailureKind::tooLarge:
        return {u"Ce fichier est trop volumineux", u"La taille maximale prise en charge est de 40 Mo.", false};
    case FailureKind::unknown:
        return {u"Une erreur inattendue s’est produite", u"Réessayez dans un instant.", true};
    case FailureKind::unreadable:
        return {u"Impossible d’ouvrir ce fichier",
                u"Vérifiez qu’il existe toujours et que l’application y a accès, puis réessayez.", true};
    // The general wording, used when the extension is not known; its detail also serves the title
    // that names the extension.
    case FailureKind::unsupportedFormat:
        return {u"Ce type de fichier n’est pas pris en charge",
                u"Formats acceptés : TXT, MD, JSON, CSV, TSV, PDF, DOCX, XLSX, PPTX et EPUB.", false};
    }
    // Every enumerator returns above, so only a value cast from outside the enum could arrive
    // here, and reaching this line is undefined behaviour. The return after it gives the function
    // a value on every path.
    Q_UNREACHABLE();
    return {u"", nullptr, false};
}

} // namespace

// Members are initialised in the order the class declares them, and toString() reads the kind and
// the title. m_what must therefore stay declared after both, or it would be built from members
// that do not exist yet. It holds UTF-8 bytes because what() hands out a plain char pointer, valid
// as long as this object is.
AppFailure::AppFailure(FailureKind kind, QString title, std::optional<QString> detail, bool retryable,
                       std::exception_ptr cause)
    : m_kind(kind), m_title(std::move(title)), m_detail(std::move(detail)), m_cause(std::move(cause)),
      m_retryable(retryable), m_what(toString().toUtf8())
{}

AppFailure AppFailure::of(FailureKind kind, std::exception_ptr cause)
{
    const Standard standard = standardOf(kind);
    std::optional<QString> detail;
    // Tested before the conversion: a null pointer would convert to an empty string, and the
    // failure would then carry an empty detail instead of none.
    if (standard.detail)
        detail = QString::fromUtf16(standard.detail);
    return AppFailure(kind, QString::fromUtf16(standard.title), std::move(detail), standard.retryable,
                      std::move(cause));
}

// With "odt" the title reads "Les fichiers .odt ne sont pas pris en charge", followed by the
// catalogue's list of accepted formats. An empty extension would leave a bare full stop in that
// sentence, so the standard failure is returned as it is.
AppFailure AppFailure::unsupportedFormat(const QString& extension)
{
    AppFailure failure = of(FailureKind::unsupportedFormat);
    if (extension.isEmpty())
        return failure;
    return AppFailure(FailureKind::unsupportedFormat,
                      u"Les fichiers ."_qs + extension + u" ne sont pas pris en charge"_qs, failure.detail(), false);
}

AppFailure AppFailure::unexpected(std::exception_ptr cause)
{
    return of(FailureKind::unknown, std::move(cause));
}

// The pointer must hold an exception, since rethrowing a null one is undefined. Rethrowing is how
// the type behind an exception_ptr is found out. An AppFailure comes back as a copy with its own
// kind and cause, so passing an error through here twice does not wrap it again.
AppFailure AppFailure::fromException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const AppFailure& failure) {
        return failure;
    } catch (...) {
        return unexpected(error);
    }
}

// Built directly and not through of(), because the catalogue marks the unknown kind as retryable,
// whereas this failure asks for the application to be started again.
AppFailure AppFailure::startup(std::exception_ptr cause)
{
    return AppFailure(FailureKind::unknown, u"Impossible d’ouvrir les données de Lirafon"_qs,
                      u"Vérifiez qu’il reste de l’espace libre sur l’appareil, puis relancez l’application."_qs, false,
                      std::move(cause));
}

// For example "AppFailure(tooLarge: Ce fichier est trop volumineux)". The detail and the cause are
// left out.
QString AppFailure::toString() const
{
    return u"AppFailure("_qs + enumName(m_kind) + u": "_qs + m_title + u')';
}

} // namespace lirafon
