import QtQuick
import Lirafon

// Opens the learning sheets and dialogs over the window of a context item; a view that opens
// them holds one (`LearnSheets { id: sheets }`). Each returns a promise, settled once when its
// overlay closes.
QtObject {
    id: root

    readonly property Component quizComponent: Component {
        QuizSheet {}
    }
    readonly property Component goalComponent: Component {
        GoalSheet {}
    }
    readonly property Component wordEditorComponent: Component {
        WordEditor {}
    }
    readonly property Component addWordComponent: Component {
        AddWordDialog {}
    }
    readonly property Component insightsComponent: Component {
        DocumentInsightsSheet {}
    }

    // Starts a quiz and shows it until it is closed, then drops it (answers given stay
    // recorded). Without any saved word no quiz starts and nothing opens: resolves false.
    function showQuiz(context) {
        Learn.startQuiz()
        if (!Learn.quiz.active)
            return Promise.resolve(false)
        return Overlays.showSheet(context, quizComponent, false).then(() => {
            Learn.endQuiz()
            return true
        })
    }

    function showInsights(context) {
        return Overlays.showSheet(context, insightsComponent, true)
    }

    function showGoal(context) {
        return Overlays.showSheet(context, goalComponent, true)
    }

    // Resolves to the new note, trimmed (possibly empty), or undefined when cancelled. `note`
    // and `paragraph` are undefined when the word has none.
    function editWord(context, word, note, paragraph) {
        return Overlays.showDialog(context, wordEditorComponent, { word: word, note: note, paragraph: paragraph })
    }

    // Resolves to a newWord value (word and meaning, trimmed), or undefined when cancelled.
    function addWord(context, paragraph) {
        return Overlays.showDialog(context, addWordComponent, { paragraph: paragraph })
    }

    // Asks for a word of the paragraph and stores it with the paragraph as its context and the
    // meaning as its note, then says so in a snack. Resolves true once a word was stored (the
    // caller then closes its sheet), false when the dialog was cancelled or the store failed.
    function addToVocabulary(context, paragraph) {
        const host = AppSnack.hostOf(context)
        return addWord(context, paragraph).then(made => {
            if (!made || !Learn.addNewWord(made.word, paragraph, made.meaning))
                return false
            AppSnack.showWith(host, "« " + made.word + " » ajouté à votre vocabulaire.", "success")
            return true
        })
    }
}
