#include "game/language/quotes.h"

// Lines are broken by hand so that each fits the quote label's 1000-unit box at the label's
// font size; French keeps its no-break space before two-part punctuation so that "!" or ";"
// never wraps onto a line of its own.
namespace quillory {

const std::array<const char*, 15> kQuotesEnglish{
    "How poor are they\n that have not patience!\n What wound did ever heal\n but by degrees?"
    "\n\n<size=40>William Shakespeare</size>",
    "They also serve\n who only stand and wait.\n\n<size=40>John Milton</size>",
    "He that can have patience\n can have what he will.\n\n<size=40>Benjamin Franklin</size>",
    "Patience,\n and shuffle the cards.\n\n<size=40>Miguel de Cervantes</size>",
    "The strongest of all\n warriors are these two —\n Time and Patience."
    "\n\n<size=40>Leo Tolstoy</size>",
    "Our patience will achieve\n more than our force.\n\n<size=40>Edmund Burke</size>",
    "Patience is a necessary\n ingredient of genius.\n\n<size=40>Benjamin Disraeli</size>",
    "Adopt the pace of nature:\n her secret is patience.\n\n<size=40>Ralph Waldo Emerson</size>",
    "Know your own happiness.\n You want nothing\n but patience — or give it\n"
    " a more fascinating name,\n call it hope.\n\n<size=40>Jane Austen</size>",
    "<size=60>Still achieving,\n </size><size=60>still pursuing,\n </size>"
    "<size=60>Learn to labor and to wait.</size>\n\n<size=40>Henry Wadsworth Longfellow</size>",
    "Beware the fury\n of a patient man.\n\n<size=40>John Dryden</size>",
    "Be patient and tough;\n some day this pain\n will be useful to you.\n\n<size=40>Ovid</size>",
    "Patience serves\n as a protection against\n wrongs as clothes do\n against cold."
    "\n\n<size=40>Leonardo da Vinci</size>",
    "Though patience\n be a tired mare,\n yet she will plod."
    "\n\n<size=40>William Shakespeare</size>",
    "If I have done the public\n any service this way,\n it is due to nothing\n but industry\n"
    " and a patient thought.\n\n<size=40>Isaac Newton</size>",
};

const std::array<const char*, 15> kQuotesGerman{
    "<size=67>Wer Geduld sagt,\n sagt Mut, Ausdauer, Kraft.</size>"
    "\n\n<size=40>Marie von Ebner-Eschenbach</size>",
    "Nicht Kunst\n und Wissenschaft allein,\n Geduld will\n bei dem Werke sein."
    "\n\n<size=40>Johann Wolfgang von Goethe</size>",
    "Was man in der Jugend\n wünscht, hat man\n im Alter die Fülle."
    "\n\n<size=40>Johann Wolfgang von Goethe</size>",
    "Reifen wie der Baum,\n der seine Säfte\n nicht drängt und getrost\n in den Stürmen\n"
    " des Frühlings steht\n ohne die Angst, dass\n dahinter kein Sommer\n kommen könnte.\n\n"
    "<size=40>Rainer Maria Rilke</size>",
    "Ich lerne es täglich,\n lerne es unter Schmerzen,\n denen ich dankbar bin:\n"
    " Geduld ist alles!\n\n<size=40>Rainer Maria Rilke</size>",
    "Es gibt zwei menschliche\n Hauptsünden, aus welchen\n sich alle andern ableiten:\n"
    " Ungeduld und Lässigkeit.\n\n<size=40>Franz Kafka</size>",
    "Wer einst fliegen\n lernen will, der muss\n erst stehn und gehn\n und laufen und klettern\n"
    " und tanzen lernen: –\n man erfliegt\n das Fliegen nicht!"
    "\n\n<size=40>Friedrich Nietzsche</size>",
    "Späte Freuden sind\n die schönsten; sie stehen\n zwischen entschwundener\n"
    " Sehnsucht und\n kommendem Frieden.\n\n<size=40>Marie von Ebner-Eschenbach</size>",
    "Geduld! Geduld!\n Wenn’s Herz auch bricht!\n Mit Gott im Himmel\n hadre nicht!"
    "\n\n<size=40>Gottfried August Bürger</size>",
    "Halt an, wo läufst du hin,\n der Himmel ist in dir:\n Suchst du Gott anderswo,\n"
    " du fehlst ihn für und für.\n\n<size=40>Angelus Silesius</size>",
    "Anfangs wollt ich\n fast verzagen,\n Und ich glaubt,\n ich trüg es nie;\n"
    " Und ich hab es\n doch getragen –\n Aber fragt mich nur\n nicht, wie?"
    "\n\n<size=40>Heinrich Heine</size>",
    "Geduld ist die Kunst\n zu hoffen.\n\n<size=40>Vauvenargues</size>",
    "Die zwei stärksten Krieger\n sind Geduld und Zeit.\n\n<size=40>Leo Tolstoi</size>",
    "Die ganze menschliche\n Weisheit liegt in diesen\n zwei Worten:\n Warten und Hoffen!"
    "\n\n<size=40>Alexandre Dumas</size>",
    "Wer Geduld hat,\n kann haben, was er will.\n\n<size=40>Benjamin Franklin</size>",
};

const std::array<const char*, 15> kQuotesFrench{
    "Patience et longueur\n de temps\n Font plus que force\n ni que rage."
    "\n\n<size=40>Jean de La Fontaine</size>",
    "Rien ne sert de courir\u00A0;\n il faut partir à point."
    "\n\n<size=40>Jean de La Fontaine</size>",
    "Hâtez-vous lentement,\n et, sans perdre courage,\n Vingt fois sur le métier\n"
    " remettez votre ouvrage.\n\n<size=40>Nicolas Boileau</size>",
    "La patience\n est l’art d’espérer.\n\n<size=40>Vauvenargues</size>",
    "Les fruits mûrs\n mais laborieux\n de la prudence\n sont toujours tardifs."
    "\n\n<size=40>Vauvenargues</size>",
    "Le génie n’est qu’une\n grande aptitude\n à la patience.\n\n<size=40>Buffon</size>",
    "Toute la sagesse humaine\n sera dans ces deux mots\u00A0:\n Attendre et espérer\u00A0!"
    "\n\n<size=40>Alexandre Dumas</size>",
    "Patience, patience,\n Patience dans l’azur\u00A0!\n Chaque atome de silence\n"
    " Est la chance\n d’un fruit mûr\u00A0!\n\n<size=40>Paul Valéry</size>",
    "Il faut apprendre à souffrir\n ce qu’on ne peut éviter."
    "\n\n<size=40>Michel de Montaigne</size>",
    "Il n’y a point de chemin\n trop long à qui marche\n lentement et sans\n se presser\u00A0;\n"
    " il n’y a point d’avantages\n trop éloignés à qui s’y\n prépare par la patience."
    "\n\n<size=40>Jean de La Bruyère</size>",
    "Tout le malheur des hommes\n vient d’une seule chose,\n qui est de ne savoir pas\n"
    " demeurer en repos,\n dans une chambre.\n\n<size=40>Blaise Pascal</size>",
    "D’ordinaire, on obtient\n très sûrement et très vite\n ce qu’on n’est pas pressé\n"
    " d’obtenir.\n\n<size=40>Jean-Jacques Rousseau</size>",
    "Oserais-je exposer ici\n la plus grande, la plus\n importante, la plus utile\n"
    " règle de toute l’éducation\u00A0?\n Ce n’est pas de gagner\n du temps, c’est d’en perdre."
    "\n\n<size=40>Jean-Jacques Rousseau</size>",
    "Les deux guerriers\n les plus puissants sont\n la patience et le temps."
    "\n\n<size=40>Léon Tolstoï</size>",
    "La patience est en effet\n ce qui, chez l’homme,\n ressemble le plus\n"
    " au procédé que la nature\n emploie dans ses créations.\n\n<size=40>Honoré de Balzac</size>",
};

}  // namespace quillory
