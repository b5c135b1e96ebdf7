<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>Guscino</name>
    <message>
        <source>apre la pagina delle informazioni</source>
        <translation>öffnet die Infoseite</translation>
    </message>
    <message>
        <source>tartaruga verso l&apos;alto</source>
        <translation>Schildkröte nach oben</translation>
    </message>
    <message>
        <source>tartaruga verso il basso</source>
        <translation>Schildkröte nach unten</translation>
    </message>
    <message>
        <source>tartaruga verso destra</source>
        <translation>Schildkröte nach rechts</translation>
    </message>
    <message>
        <source>tartaruga verso sinistra</source>
        <translation>Schildkröte nach links</translation>
    </message>
    <message>
        <source>Bravo! Il disegno è uguale al modello</source>
        <translation>Super! Das Bild ist wie die Vorlage</translation>
    </message>
    <message>
        <source>BRAVO!</source>
        <extracomment>Painted big on the lower board when the copy matches the model, inside a ring of stars.</extracomment>
        <translation>SUPER!</translation>
    </message>
    <message>
        <source>Esegui passo passo</source>
        <translation>Schritt für Schritt</translation>
    </message>
    <message>
        <source>Disegna da solo - di %1</source>
        <extracomment>The free page&apos;s title, printed too; %1 is the credit, a name.</extracomment>
        <translation>Allein malen - von %1</translation>
    </message>
    <message>
        <source>lavagna</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>PER INIZIARE</source>
        <translation>ZUM ANFANGEN</translation>
    </message>
    <message>
        <source>PRIMA SCEGLI IL LATO</source>
        <extracomment>&quot;lato&quot; is the size of the squares, chosen in the box beside it.</extracomment>
        <translation>WÄHLE DIE GRÖSSE</translation>
    </message>
    <message>
        <source>lato dei quadretti</source>
        <translation>Größe der Kästchen</translation>
    </message>
    <message>
        <source>POI PREMI</source>
        <extracomment>Stands left of the button it points to; the room is as small as the Italian words.</extracomment>
        <translation>DRÜCKE</translation>
    </message>
    <message>
        <source> GRIGLIA</source>
        <extracomment>The grid button, which draws the squares afresh; the blank before it belongs to the caption. Other texts name this caption.</extracomment>
        <translation> GITTER</translation>
    </message>
    <message>
        <source>Disegna i quadretti sulla lavagna</source>
        <translation>Malt die Kästchen auf die Tafel</translation>
    </message>
    <message>
        <source>PER DISEGNARE</source>
        <translation>ZUM MALEN</translation>
    </message>
    <message>
        <source>Hai fatto pasticci e non riesci a cancellare?</source>
        <translation>Gekritzelt und kannst nicht löschen?</translation>
    </message>
    <message>
        <source>Clicca di nuovo su GRIGLIA: potrai iniziare il disegno daccapo</source>
        <translation>Klicke wieder auf GITTER: dann fängst du neu an</translation>
    </message>
    <message>
        <source>Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale e quindi premere il pulsante VAI </source>
        <translation>Hier entsteht der Code, wenn du malst. Du kannst auch selbst Code schreiben und dann LOS drücken </translation>
    </message>
    <message>
        <source>Esegue il codice scritto nell&apos;area di testo</source>
        <translation>Führt den Code im Textfeld aus</translation>
    </message>
    <message>
        <source>Cancella il codice senza cancellare il disegno</source>
        <translation>Löscht den Code, aber nicht das Bild</translation>
    </message>
    <message>
        <source>INDIETRO</source>
        <extracomment>Back to the model page.</extracomment>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Torni alla pagina con i modelli</source>
        <translation>Zurück zur Seite mit den Vorlagen</translation>
    </message>
    <message>
        <source>cornice</source>
        <extracomment>Screen reader&apos;s name of the green frame around the commands.</extracomment>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Guscino fa quello che comandi tu! - di %1</source>
        <extracomment>The model page&apos;s title, printed too; %1 is the credit, a name. &quot;Guscino&quot; is the program&apos;s name.</extracomment>
        <translation>Guscino macht, was du sagst! - von %1</translation>
    </message>
    <message>
        <source>PER AVERE UN MODELLO</source>
        <translation>FÜR EINE VORLAGE</translation>
    </message>
    <message>
        <source>CLICCA QUI</source>
        <extracomment>Draws the next model on the upper board.</extracomment>
        <translation>KLICK HIER</translation>
    </message>
    <message>
        <source>Crea un modello nella lavagna in alto</source>
        <translation>Malt eine Vorlage auf die obere Tafel</translation>
    </message>
    <message>
        <source>lavagna del modello</source>
        <translation>Tafel der Vorlage</translation>
    </message>
    <message>
        <source>PER RUOTARE</source>
        <translation>ZUM DREHEN</translation>
    </message>
    <message>
        <source>VARIA LA VELOCITA&apos;</source>
        <extracomment>Over the speed buttons + (faster) and - (slower).</extracomment>
        <translation>TEMPO ÄNDERN</translation>
    </message>
    <message>
        <source>HELP</source>
        <extracomment>Replays the model step by step; the Italian page uses the English word. Keep it short.</extracomment>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>Disegna il modello passo per passo</source>
        <translation>Malt die Vorlage Schritt für Schritt</translation>
    </message>
    <message>
        <source>Aumenta la velocità</source>
        <extracomment>Tool tip of the speed button &quot;+&quot;: here + means faster, not a turn.</extracomment>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>più veloce</source>
        <extracomment>Screen reader&apos;s name of the speed button &quot;+&quot;; it must sound different from the slower one.</extracomment>
        <translation>schneller</translation>
    </message>
    <message>
        <source>Diminuisci la velocità</source>
        <extracomment>Tool tip of the speed button &quot;-&quot;: here - means slower, not a turn.</extracomment>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>più lento</source>
        <extracomment>Screen reader&apos;s name of the speed button &quot;-&quot;.</extracomment>
        <translation>langsamer</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Ends the step-by-step replay of the model.</extracomment>
        <translation>HALT</translation>
    </message>
    <message>
        <source>Blocca il disegno automatico</source>
        <translation>Hält das Malen von selbst an</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <extracomment>Clears the lower board and keeps the code, so that VAI draws it again.</extracomment>
        <translation>NEU</translation>
    </message>
    <message>
        <source>Cancella il disegno e lascia il codice; se premi il tasto VAI il disegno si riforma da solo</source>
        <translation>Löscht das Bild und behält den Code; wenn du LOS drückst, kommt das Bild von selbst zurück</translation>
    </message>
    <message>
        <source>Cancella il disegno: puoi ricominciare</source>
        <extracomment>Tool tip of AGGIORNA when the code box and VAI are hidden (the first lesson levels).</extracomment>
        <translation>Löscht die Zeichnung: du kannst neu anfangen</translation>
    </message>
    <message>
        <source>lavagna della tartaruga</source>
        <translation>Tafel der Schildkröte</translation>
    </message>
    <message>
        <source>Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale. Se premi il pulsante VAI la tartaruga esegue </source>
        <translation>Hier entsteht der Code, während du malst, oder du schreibst deinen eigenen Code. Wenn du LOS drückst, macht die Schildkröte es </translation>
    </message>
    <message>
        <source>Questa è la casella di testo dove si forma il codice</source>
        <translation>Das ist das Textfeld, in dem der Code entsteht</translation>
    </message>
    <message>
        <source>La tartaruga esegue tutto il codice scritto nell&apos;area di testo: prova a fare una cornicetta!</source>
        <translation>Die Schildkröte macht den ganzen Code im Textfeld: probier einen kleinen Rahmen!</translation>
    </message>
    <message>
        <source>Cancella l&apos;area di testo ma lscia il disegno</source>
        <extracomment>&quot;lscia&quot; is a slip for &quot;lascia&quot; (keeps).</extracomment>
        <translation>Löscht das Textfeld, aber nicht das Bild</translation>
    </message>
    <message>
        <source>DISEGNO DA SOLO</source>
        <extracomment>Opens the free drawing page: &quot;I draw by myself&quot;.</extracomment>
        <translation>ICH MALE ALLEIN</translation>
    </message>
    <message>
        <source>Apre una nuova pagina dove puoi disegnare da solo</source>
        <translation>Öffnet eine neue Seite, auf der du allein malen kannst</translation>
    </message>
    <message>
        <source>PRIMA SCEGLI IL VERSO DI ROTAZIONE</source>
        <translation>WÄHLE ZUERST DIE RICHTUNG</translation>
    </message>
    <message>
        <source>verso di rotazione</source>
        <extracomment>Screen reader&apos;s name of the selector of the turning sign; its items + and - stay as they are.</extracomment>
        <translation>Drehrichtung</translation>
    </message>
    <message>
        <source>rotazione in senso orario</source>
        <translation>Drehung im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>rotazione in senso antiorario</source>
        <translation>Drehung gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>RUOTA</source>
        <translation>DREHEN</translation>
    </message>
    <message>
        <source>La tartaruga ruota</source>
        <translation>Die Schildkröte dreht sich</translation>
    </message>
    <message>
        <source>Avanza e disegna</source>
        <extracomment>Said aloud when the child points at the button F.</extracomment>
        <translation>Geht vor und malt</translation>
    </message>
    <message>
        <source>F, avanza e disegna</source>
        <extracomment>Screen reader&apos;s name of the button F; the letter stays.</extracomment>
        <translation>F, vorgehen und malen</translation>
    </message>
    <message>
        <source>AVANZA E DISEGNA</source>
        <translation>GEHEN UND MALEN</translation>
    </message>
    <message>
        <source>Avanza senza lasciare traccia</source>
        <translation>Geht vor, ohne eine Spur zu lassen</translation>
    </message>
    <message>
        <source>f piccola, avanza senza traccia</source>
        <extracomment>Screen reader&apos;s name of the button f: &quot;small f&quot; tells it from F, which sounds the same.</extracomment>
        <translation>kleines f, vorgehen ohne Spur</translation>
    </message>
    <message>
        <source>AVANZA SENZA TRACCIA</source>
        <translation>GEHEN OHNE SPUR</translation>
    </message>
    <message>
        <source>Cancella </source>
        <extracomment>Tool tip of the button C.</extracomment>
        <translation>Löscht </translation>
    </message>
    <message>
        <source>C, cancella la linea</source>
        <extracomment>Screen reader&apos;s name of the button C; the letter stays.</extracomment>
        <translation>C, Linie löschen</translation>
    </message>
    <message>
        <source>CANCELLA LA LINEA</source>
        <translation>LINIE LÖSCHEN</translation>
    </message>
    <message>
        <source>codice</source>
        <extracomment>Screen reader&apos;s name of the code box.</extracomment>
        <translation>Code</translation>
    </message>
    <message>
        <source>VAI</source>
        <extracomment>Runs the code box; other texts name this caption.</extracomment>
        <translation>LOS</translation>
    </message>
    <message>
        <source>CANCELLA IL CODICE</source>
        <translation>CODE LÖSCHEN</translation>
    </message>
    <message>
        <source>FINE</source>
        <extracomment>Ends the program.</extracomment>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Esci dal programma</source>
        <extracomment>&quot;programma&quot; here is this software, not the child&apos;s program of letters.</extracomment>
        <translation>Guscino beenden</translation>
    </message>
    <message>
        <source>Tutte le informazioni su LENTOPOLI, il mondo delle tartarughe matematiche!</source>
        <translation>Alles über LENTOPOLI, die Welt der Mathe-Schildkröten!</translation>
    </message>
    <message>
        <source>tartaruga</source>
        <translation>Schildkröte</translation>
    </message>
    <message>
        <source>verso l&apos;alto</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>verso il basso</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>verso destra</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>verso sinistra</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>tartaruga in x %1, y %2, %3; tratti disegnati: %4</source>
        <extracomment>Screen reader&apos;s description of a board; %3 is one of the four headings.</extracomment>
        <translation>Schildkröte bei x %1, y %2, %3; gemalte Linien: %4</translation>
    </message>
    <message>
        <source>menu della lavagna</source>
        <translation>Menü der Tafel</translation>
    </message>
    <message>
        <source>Annulla</source>
        <extracomment>Takes back the last command (undo).</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation type="vanished">Wiederholen</translation>
    </message>
    <message>
        <source>Salva il disegno…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Apri un disegno…</source>
        <translation>Bild öffnen…</translation>
    </message>
    <message>
        <source>Stampa…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>disegno-%1.png</source>
        <extracomment>The proposed name of a saved drawing; %1 is the date and time in digits.</extracomment>
        <translation>bild-%1.png</translation>
    </message>
    <message>
        <source>Il disco è pieno: il disegno non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation>Die Festplatte ist voll: das Bild kann nicht gespeichert werden. Mach Platz frei oder wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Il disegno non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation>Das Bild kann hier nicht gespeichert werden: wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Il disco è pieno: il PDF non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation>Die Festplatte ist voll: das PDF kann nicht gespeichert werden. Mach Platz frei oder wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Il PDF non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation>Das PDF kann hier nicht gespeichert werden: wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Il disegno non si può stampare.</source>
        <translation>Das Bild kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Salva il disegno</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Disegni (*.png)</source>
        <translation>Bilder (*.png)</translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: scegline uno più corto.</source>
        <translation>Der Name ist zu lang: wähle einen kürzeren.</translation>
    </message>
    <message>
        <source>%1 esiste già.
Vuoi sostituirlo?</source>
        <translation>%1 gibt es schon.
Willst du es ersetzen?</translation>
    </message>
    <message>
        <source>Apri un disegno</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Questo file non è un disegno di Guscino, o è rovinato.</source>
        <translation>Diese Datei ist kein Bild von Guscino, oder sie ist kaputt.</translation>
    </message>
    <message>
        <source>si può inserire solo + o -</source>
        <extracomment>RUOTA&apos;s message: + and - are the turning signs, the same in every language.</extracomment>
        <translation>du kannst nur + oder - eingeben</translation>
    </message>
    <message>
        <source>il lato può essere solo un numero da 1 a %1</source>
        <extracomment>GRIGLIA&apos;s message; &quot;lato&quot; is the size of the squares, %1 the largest size.</extracomment>
        <translation>die Größe kann nur eine Zahl von 1 bis %1 sein</translation>
    </message>
    <message>
        <source>modello %1 di %2, %3</source>
        <translation>Vorlage %1 von %2, %3</translation>
    </message>
    <message>
        <source>, fatto</source>
        <extracomment>Added to a model&apos;s spoken entry when the child has already copied it well.</extracomment>
        <translation>, geschafft</translation>
    </message>
    <message>
        <source>Scegli il modello</source>
        <translation>Wähle die Vorlage</translation>
    </message>
    <message>
        <source>Scegli il modello da copiare:</source>
        <translation>Wähle die Vorlage zum Nachmalen:</translation>
    </message>
    <message>
        <source>modelli</source>
        <extracomment>Screen reader&apos;s name of the list of models.</extracomment>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>File saltati, e perché:</source>
        <translation>Ausgelassene Dateien, und warum:</translation>
    </message>
    <message>
        <source>file saltati</source>
        <translation>ausgelassene Dateien</translation>
    </message>
    <message>
        <source>Salva come modello</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>nome del modello</source>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>cartella del modello</source>
        <translation>Ordner der Vorlage</translation>
    </message>
    <message>
        <source>&amp;Nome del modello:</source>
        <translation>&amp;Name der Vorlage:</translation>
    </message>
    <message>
        <source>&amp;Cartella:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Annulla</source>
        <comment>a dialog&apos;s button that closes it and does nothing; not undo</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Scrivi il nome del modello.</source>
        <translation>Schreib den Namen der Vorlage.</translation>
    </message>
    <message>
        <source>Scrivi la cartella con tutto il percorso, per esempio %1.</source>
        <translation>Schreib den Ordner mit dem ganzen Pfad, zum Beispiel %1.</translation>
    </message>
    <message>
        <source>Il modello non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation>Die Vorlage kann hier nicht gespeichert werden: wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Un modello di nome %1 c&apos;è già.
Vuoi sostituirlo?</source>
        <translation>Eine Vorlage mit dem Namen %1 gibt es schon.
Willst du sie ersetzen?</translation>
    </message>
    <message>
        <source>Questo nome non va bene per un modello: usa al massimo %1 lettere, senza segni speciali.</source>
        <translation>Dieser Name passt nicht für eine Vorlage: nimm höchstens %1 Buchstaben, ohne besondere Zeichen.</translation>
    </message>
    <message>
        <source>Il disco è pieno: il modello non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation>Die Festplatte ist voll: die Vorlage kann nicht gespeichert werden. Mach Platz frei oder wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Scegli il modello…</source>
        <translation>Vorlage wählen…</translation>
    </message>
    <message>
        <source>menu della lavagna del modello</source>
        <translation>Menü der Tafel der Vorlage</translation>
    </message>
    <message>
        <source>Salva come modello…</source>
        <translation>Als Vorlage speichern…</translation>
    </message>
    <message>
        <source>Modello %1 di %2: %3</source>
        <translation>Vorlage %1 von %2: %3</translation>
    </message>
    <message>
        <source>Modello fuori dal catalogo: %1</source>
        <translation>Vorlage von außerhalb der Liste: %1</translation>
    </message>
    <message>
        <source>Lingua</source>
        <extracomment>The board menu&apos;s entry that lists the languages, each in its own name.</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Il programma ripete troppe volte: al massimo un milione di comandi.</source>
        <translation>Das Programm wiederholt zu oft: höchstens eine Million Befehle.</translation>
    </message>
    <message>
        <source>il file non si può leggere</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>non è un file</source>
        <translation>das ist keine Datei</translation>
    </message>
    <message>
        <source>il file è troppo grande (al massimo 64 KiB)</source>
        <translation>die Datei ist zu groß (höchstens 64 KiB)</translation>
    </message>
    <message>
        <source>il file contiene caratteri nulli: non è un testo</source>
        <translation>die Datei enthält Nullzeichen: sie ist kein Text</translation>
    </message>
    <message>
        <source>il file non è un testo UTF-8</source>
        <translation>die Datei ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>la prima riga non è «guscino-modello 1»</source>
        <translation>die erste Zeile ist nicht »guscino-modello 1«</translation>
    </message>
    <message>
        <source>il file è per una versione più nuova di Guscino (formato %1)</source>
        <translation>die Datei ist für eine neuere Version von Guscino (Format %1)</translation>
    </message>
    <message>
        <source>la riga %1 non è della forma «chiave: valore»</source>
        <translation>Zeile %1 hat nicht die Form »chiave: valore«</translation>
    </message>
    <message>
        <source>una riga non è della forma «chiave: valore»</source>
        <translation>eine Zeile hat nicht die Form »chiave: valore«</translation>
    </message>
    <message>
        <source>«%1» compare due volte</source>
        <translation>»%1« steht zweimal da</translation>
    </message>
    <message>
        <source>il nome è troppo lungo (%1 caratteri, al massimo 60)</source>
        <translation>der Name ist zu lang (%1 Zeichen, höchstens 60)</translation>
    </message>
    <message>
        <source>il nome contiene caratteri di controllo</source>
        <translation>der Name enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>manca il codice («codice: …»)</source>
        <translation>der Code fehlt (»codice: …«)</translation>
    </message>
    <message>
        <source>il codice usa C: un modello non può usare C</source>
        <translation>der Code benutzt C: eine Vorlage darf C nicht benutzen</translation>
    </message>
    <message>
        <source>il codice è troppo lungo (%1 comandi, al massimo 4096)</source>
        <translation>der Code ist zu lang (%1 Befehle, höchstens 4096)</translation>
    </message>
    <message>
        <source>ci sono troppi modelli: ne valgono al massimo 1000</source>
        <translation>es gibt zu viele Vorlagen: höchstens 1000 zählen</translation>
    </message>
    <message>
        <source>il codice non disegna niente</source>
        <translation>der Code malt nichts</translation>
    </message>
    <message>
        <source>il disegno esce dalla lavagna: le linee vanno al massimo 42 passi a destra e 18 in giù dalla partenza, mai a sinistra o più in su</source>
        <translation>das Bild geht über die Tafel hinaus: die Linien gehen höchstens 42 Schritte nach rechts und 18 nach unten vom Start, nie nach links oder weiter nach oben</translation>
    </message>
    <message>
        <source>riga %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Un modello non può usare C: togli dal programma le correzioni e riprova.</source>
        <translation>Eine Vorlage darf C nicht benutzen: nimm die Korrekturen aus dem Programm und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Il programma non disegna niente: un modello ha bisogno di almeno una F.</source>
        <translation>Das Programm malt nichts: eine Vorlage braucht mindestens ein F.</translation>
    </message>
    <message>
        <source>Il disegno esce dalla lavagna del modello: fallo più piccolo e riprova.</source>
        <translation>Das Bild geht über die Tafel der Vorlage hinaus: mach es kleiner und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Il programma è troppo lungo per un modello: al massimo %1 comandi.</source>
        <translation>Das Programm ist zu lang für eine Vorlage: höchstens %1 Befehle.</translation>
    </message>
    <message>
        <source>Questo programma non può diventare un modello.</source>
        <translation>Dieses Programm kann keine Vorlage werden.</translation>
    </message>
    <message>
        <source>Questo disegno è stato fatto con una versione più nuova di Guscino.</source>
        <translation>Dieses Bild wurde mit einer neueren Version von Guscino gemacht.</translation>
    </message>
    <message>
        <source>Aspetta che il disegno finisca, poi riprova.</source>
        <translation>Warte, bis das Bild fertig ist, dann versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Riprendi l&apos;ultimo disegno</source>
        <extracomment>Opens again the work this page had when the program last ended.</extracomment>
        <translation>Letztes Bild weitermalen</translation>
    </message>
    <message>
        <source>Finestra più grande</source>
        <translation>Größeres Fenster</translation>
    </message>
    <message>
        <source>Finestra più piccola</source>
        <translation>Kleineres Fenster</translation>
    </message>
    <message>
        <source>Rifai</source>
        <extracomment>Does again the command just taken back (redo).</extracomment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>modello %1 di %2</source>
        <extracomment>What a screen reader says of the model board: model 3 of 25.</extracomment>
        <translation>Vorlage %1 von %2</translation>
    </message>
    <message>
        <source>modello fuori dal catalogo: %1</source>
        <extracomment>What a screen reader says of the model board when its model is in no file now.</extracomment>
        <translation>Vorlage von außerhalb der Liste: %1</translation>
    </message>
    <message>
        <source>non si può leggere: ignorato</source>
        <translation>nicht lesbar: ignoriert</translation>
    </message>
    <message>
        <source>non è un file normale: ignorato</source>
        <translation>keine normale Datei: ignoriert</translation>
    </message>
    <message>
        <source>è più grande di %1 KiB: ignorato</source>
        <translation>größer als %1 KiB: ignoriert</translation>
    </message>
    <message>
        <source>non è testo UTF-8: ignorata</source>
        <translation>kein UTF-8-Text: ignoriert</translation>
    </message>
    <message>
        <source>riga senza «=»: ignorata</source>
        <translation>Zeile ohne „=“: ignoriert</translation>
    </message>
    <message>
        <source>chiave sconosciuta «%1»: ignorata</source>
        <translation>unbekannter Schlüssel „%1“: ignoriert</translation>
    </message>
    <message>
        <source>«%1» vale solo nei file di sistema: ignorata</source>
        <translation>„%1“ gilt nur in Systemdateien: ignoriert</translation>
    </message>
    <message>
        <source>«%1» è bloccata dall&apos;amministratore: ignorata</source>
        <translation>„%1“ ist vom Administrator gesperrt: ignoriert</translation>
    </message>
    <message>
        <source>in «bloccate», «%1» non è una chiave: non bloccata</source>
        <translation>in „bloccate“ ist „%1“ kein Schlüssel: nicht gesperrt</translation>
    </message>
    <message>
        <source>valore non valido per «%1»: «%2»: ignorato</source>
        <translation>ungültiger Wert für „%1“: „%2“: ignoriert</translation>
    </message>
    <message>
        <source>«%1» c&apos;è di nuovo alla riga %2: ignorata</source>
        <translation>„%1“ steht noch einmal in Zeile %2: ignoriert</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Uso: guscino-impostazioni [--aiuto]

Legge i file delle impostazioni di Guscino come li legge il programma all&apos;avvio, e dice
per ogni chiave il valore che vale e da quale file e riga viene (o «predefinito»), le
chiavi bloccate e ogni riga ignorata con il perché.
Esce con 0 se nessuna riga è stata ignorata, con 1 altrimenti (una riga dell&apos;utente per
una chiave bloccata non conta).
</source>
        <translation>Aufruf: guscino-impostazioni [--aiuto]

Liest die Einstellungsdateien von Guscino so, wie das Programm sie beim Start liest, und nennt
für jeden Schlüssel den geltenden Wert und Datei und Zeile, aus der er kommt (oder „Standard“),
die gesperrten Schlüssel und jede ignorierte Zeile mit dem Grund.
Endet mit 0, wenn keine Zeile ignoriert wurde, sonst mit 1 (eine Zeile des Benutzers für
einen gesperrten Schlüssel zählt nicht).
</translation>
    </message>
    <message>
        <source>guscino-impostazioni: opzione sconosciuta: %1
</source>
        <translation>guscino-impostazioni: unbekannte Option: %1
</translation>
    </message>
    <message>
        <source>File letti, ognuno sopra quelli prima:</source>
        <translation>Gelesene Dateien, jede über den vorigen:</translation>
    </message>
    <message>
        <source>Valori:</source>
        <translation>Werte:</translation>
    </message>
    <message>
        <source>Chiavi bloccate:</source>
        <translation>Gesperrte Schlüssel:</translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Righe ignorate:</source>
        <translation>Ignorierte Zeilen:</translation>
    </message>
    <message>
        <source>bloccata</source>
        <extracomment>Marks a user&apos;s line that sets a key the administrator locked: no mistake.</extracomment>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>Il programma è troppo lungo: al massimo 4.194.304 lettere.</source>
        <translation>Das Programm ist zu lang: höchstens 4.194.304 Zeichen.</translation>
    </message>
    <message>
        <source>Il programma è troppo lungo per essere salvato.</source>
        <translation>Das Programm ist zu lang zum Speichern.</translation>
    </message>
    <message>
        <source>«guscino-modello 2»: il codice può avere solo F, f, +, -, cifre e parentesi.</source>
        <translation>»guscino-modello 2«: der Code darf nur F, f, +, -, Ziffern und Klammern haben.</translation>
    </message>
    <message>
        <source>«guscino-modello 1»: il codice può avere solo F, f, + e -.</source>
        <translation>»guscino-modello 1«: der Code darf nur F, f, + und - haben.</translation>
    </message>
    <message>
        <source>il codice contiene uno spazio. %1</source>
        <extracomment>%1 is what a model file of its version may hold, a whole sentence.</extracomment>
        <translation>der Code enthält ein Leerzeichen. %1</translation>
    </message>
    <message>
        <source>il codice contiene «%1». %2</source>
        <extracomment>%1 is the character found, %2 what a model file of its version may hold.</extracomment>
        <translation>der Code enthält »%1«. %2</translation>
    </message>
    <message>
        <source>Un modello non può andare sopra o a sinistra del punto di partenza.</source>
        <translation>Eine Vorlage darf nicht über oder links vom Startpunkt gehen.</translation>
    </message>
    <message>
        <source>Disegni di prima</source>
        <extracomment>The board menu&apos;s entry that lists the page&apos;s earlier kept works by day and time.</extracomment>
        <translation>Frühere Bilder</translation>
    </message>
    <message>
        <source>avanti</source>
        <extracomment>The word a voice says when the turtle goes one square forward, drawing (command F).</extracomment>
        <translation>vor</translation>
    </message>
    <message>
        <source>salto</source>
        <extracomment>The word a voice says when the turtle jumps one square forward without drawing (command f).</extracomment>
        <translation>Sprung</translation>
    </message>
    <message>
        <source>cancella</source>
        <extracomment>The word a voice says when the turtle erases one square forward (command C).</extracomment>
        <translation>löschen</translation>
    </message>
    <message>
        <source>sinistra</source>
        <extracomment>The word a voice says when the turtle turns a quarter turn to its left (command +).</extracomment>
        <translation>links</translation>
    </message>
    <message>
        <source>destra</source>
        <extracomment>The word a voice says when the turtle turns a quarter turn to its right (command -).</extracomment>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Livello</source>
        <extracomment>The board menu&apos;s entry where the teacher chooses today&apos;s lesson: which commands the page shows.</extracomment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>1: F e RUOTA</source>
        <extracomment>Level 1 of the lesson: only F and the turns, no code box.</extracomment>
        <translation>1: F und DREHEN</translation>
    </message>
    <message>
        <source>2: anche f e C</source>
        <extracomment>Level 2 of the lesson: f and C too; the letters stay as they are.</extracomment>
        <translation>2: auch f und C</translation>
    </message>
    <message>
        <source>3: tutto, con il codice</source>
        <extracomment>Level 3 of the lesson: the whole page, with the code box.</extracomment>
        <translation>3: alles, mit dem Code</translation>
    </message>
    <message>
        <source>Stampa una scheda…</source>
        <extracomment>Prints the model shown with an empty grid below it, for the children to copy on paper.</extracomment>
        <translation>Arbeitsblatt drucken…</translation>
    </message>
    <message>
        <source>Nome:</source>
        <extracomment>The start of a printed worksheet&apos;s line where the child writes their name.</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>La classe</source>
        <extracomment>The board menu&apos;s entry that shows the stars of every child of the class.</extracomment>
        <translation>Die Klasse</translation>
    </message>
    <message>
        <source>Una stella: il modello copiato senza HELP. In alto il numero del modello.</source>
        <extracomment>Above the class window&apos;s table: what a star in it means.</extracomment>
        <translation>Ein Stern: die Vorlage ohne HELP nachgemalt. Oben die Nummer der Vorlage.</translation>
    </message>
    <message>
        <source>le stelle della classe</source>
        <translation>die Sterne der Klasse</translation>
    </message>
    <message>
        <source>%1, modello %2, fatto</source>
        <extracomment>What a screen reader says of a cell of the class window: a child and a model.</extracomment>
        <translation>%1, Vorlage %2, geschafft</translation>
    </message>
    <message>
        <source>%1, modello %2</source>
        <translation>%1, Vorlage %2</translation>
    </message>
    <message>
        <source>Chi sei?</source>
        <translation>Wer bist du?</translation>
    </message>
    <message>
        <source>Cambia bambino</source>
        <extracomment>The board menu&apos;s entry that gives the machine to another child of the class list.</extracomment>
        <translation>Kind wechseln</translation>
    </message>
    <message>
        <source>Voce</source>
        <extracomment>The board menu&apos;s check item that switches the voice on and off.</extracomment>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Suoni</source>
        <extracomment>The board menu&apos;s check item that switches the sounds on and off.</extracomment>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Avanza senza disegnare</source>
        <extracomment>Said aloud when the child points at the button f (forward without drawing).</extracomment>
        <translation>Geht vor, ohne zu malen</translation>
    </message>
    <message>
        <source>Cancella la linea</source>
        <extracomment>Said aloud when the child points at the button C.</extracomment>
        <translation>Löscht die Linie</translation>
    </message>
    <message>
        <source>Gira</source>
        <extracomment>Said aloud when the child points at RUOTA (turn).</extracomment>
        <translation>Dreht sich</translation>
    </message>
    <message>
        <source>Scegli da che parte girare: più a sinistra, meno a destra</source>
        <extracomment>Said aloud when the child points at the list that holds + and -.</extracomment>
        <translation>Wähle, wohin du drehst: Plus nach links, Minus nach rechts</translation>
    </message>
    <message>
        <source>Vai: la tartaruga esegue il codice</source>
        <extracomment>Said aloud when the child points at VAI (go).</extracomment>
        <translation>Los: die Schildkröte macht den Code</translation>
    </message>
    <message>
        <source>Cancella il codice, il disegno resta</source>
        <extracomment>Said aloud when the child points at CANCELLA IL CODICE.</extracomment>
        <translation>Löscht den Code, das Bild bleibt</translation>
    </message>
    <message>
        <source>Qui c&apos;è il codice</source>
        <extracomment>Said aloud when the child points at the code box.</extracomment>
        <translation>Hier steht der Code</translation>
    </message>
    <message>
        <source>Fine: chiudi il programma</source>
        <extracomment>Said aloud when the child points at FINE (end).</extracomment>
        <translation>Ende: schließt das Programm</translation>
    </message>
    <message>
        <source>Disegna da solo</source>
        <extracomment>Said aloud when the child points at DISEGNO DA SOLO.</extracomment>
        <translation>Allein malen</translation>
    </message>
    <message>
        <source>Torna ai modelli</source>
        <extracomment>Said aloud when the child points at INDIETRO (back to the models).</extracomment>
        <translation>Zurück zu den Vorlagen</translation>
    </message>
    <message>
        <source>Per avere un modello, clicca qui</source>
        <extracomment>Said aloud when the child points at CLICCA QUI.</extracomment>
        <translation>Für eine Vorlage klick hier</translation>
    </message>
    <message>
        <source>Aiuto: la tartaruga disegna il modello un passo alla volta</source>
        <extracomment>Said aloud when the child points at HELP.</extracomment>
        <translation>Hilfe: die Schildkröte malt die Vorlage Schritt für Schritt</translation>
    </message>
    <message>
        <source>Più veloce</source>
        <extracomment>Said aloud when the child points at the speed button +.</extracomment>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Più lento</source>
        <extracomment>Said aloud when the child points at the speed button -.</extracomment>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Ferma il disegno</source>
        <extracomment>Said aloud when the child points at STOP.</extracomment>
        <translation>Hält das Malen an</translation>
    </message>
    <message>
        <source>Aggiorna: la lavagna torna pulita</source>
        <extracomment>Said aloud when the child points at AGGIORNA.</extracomment>
        <translation>Neu: die Tafel wird wieder sauber</translation>
    </message>
    <message>
        <source>Griglia: disegna i quadretti</source>
        <extracomment>Said aloud when the child points at GRIGLIA.</extracomment>
        <translation>Gitter: malt die Kästchen</translation>
    </message>
    <message>
        <source>Scegli quanto sono grandi i quadretti</source>
        <extracomment>Said aloud when the child points at the list of the squares&apos; sizes.</extracomment>
        <translation>Wähle, wie groß die Kästchen sind</translation>
    </message>
    <message>
        <source>Fatto</source>
        <extracomment>Said aloud when VAI or CLICCA QUI has run all its commands (done).</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Bravo!</source>
        <extracomment>Said aloud when the child&apos;s drawing matches the model.</extracomment>
        <translation>Super!</translation>
    </message>
    <message>
        <source>annulla</source>
        <extracomment>The word a voice says when a command is taken back (undo).</extracomment>
        <translation>zurück</translation>
    </message>
    <message>
        <source>rifai</source>
        <extracomment>The word a voice says when a command taken back is done again (redo).</extracomment>
        <translation>nochmal</translation>
    </message>
    <message>
        <source>Modello %1: %2</source>
        <extracomment>Said aloud when a model is shown: its number and its name.</extracomment>
        <translation>Vorlage %1: %2</translation>
    </message>
    <message>
        <source>Ciao! Premi CLICCA QUI per avere un modello.</source>
        <extracomment>Said aloud at start on the model page; CLICCA QUI is the button&apos;s caption.</extracomment>
        <translation>Hallo! Drück KLICK HIER für eine Vorlage.</translation>
    </message>
    <message>
        <source>Ciao! Scegli la griglia e disegna.</source>
        <extracomment>Said aloud at start on the free drawing page.</extracomment>
        <translation>Hallo! Wähle das Gitter und male.</translation>
    </message>
    <message>
        <source>Nessuna voce installata</source>
        <extracomment>Tool tip of the greyed menu entry &quot;Voce&quot;: no speech engine on this computer.</extracomment>
        <translation>Keine Stimme installiert</translation>
    </message>
    <message>
        <source>Nessuna voce in questa lingua</source>
        <extracomment>Tool tip of the greyed menu entry &quot;Voce&quot;: the speech engine has no voice for the language shown.</extracomment>
        <translation>Keine Stimme in dieser Sprache</translation>
    </message>
    <message>
        <source>Esci da Guscino…</source>
        <extracomment>The whiteboard menu's last entry, for the teacher: it asks to hold &quot;Esci&quot;.</extracomment>
        <translation>Guscino beenden…</translation>
    </message>
    <message>
        <source>Per uscire da Guscino, tieni premuto «Esci» per tre secondi.</source>
        <translation>Um Guscino zu beenden, halte „Beenden“ drei Sekunden lang gedrückt.</translation>
    </message>
    <message>
        <source>Esci</source>
        <extracomment>The button of &quot;Esci da Guscino…&quot; that ends the program when held down.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Resta</source>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>menu di Guscino</source>
        <translation>Menü von Guscino</translation>
    </message>
    <message>
        <source>Per uscire: tieni premuti Ctrl+Alt+Q per un secondo, oppure tocca ☰ e poi «Esci da Guscino…».</source>
        <translation>Zum Beenden: Strg+Alt+Q eine Sekunde lang halten, oder ☰ tippen und dann „Guscino beenden…“.</translation>
    </message>
</context>
<context>
    <name>Modelli</name>
    <message>
        <source>Il quadrato</source>
        <translation>Das Quadrat</translation>
    </message>
    <message>
        <source>La valle</source>
        <translation>Das Tal</translation>
    </message>
    <message>
        <source>Il rettangolo</source>
        <translation>Das Rechteck</translation>
    </message>
    <message>
        <source>La scaletta</source>
        <translation>Die kleine Treppe</translation>
    </message>
    <message>
        <source>I trattini</source>
        <translation>Die Striche</translation>
    </message>
    <message>
        <source>La valle a gradini</source>
        <translation>Das Stufental</translation>
    </message>
    <message>
        <source>La croce</source>
        <translation>Das Kreuz</translation>
    </message>
    <message>
        <source>Il rombo</source>
        <translation>Die Raute</translation>
    </message>
    <message>
        <source>La buca</source>
        <translation>Das Loch</translation>
    </message>
    <message>
        <source>Due quadrati</source>
        <translation>Zwei Quadrate</translation>
    </message>
    <message>
        <source>Le cornici</source>
        <translation>Die Rahmen</translation>
    </message>
    <message>
        <source>Due quadretti</source>
        <translation>Zwei Kästchen</translation>
    </message>
    <message>
        <source>Quattro quadretti</source>
        <translation>Vier Kästchen</translation>
    </message>
    <message>
        <source>Il gancio</source>
        <translation>Der Haken</translation>
    </message>
    <message>
        <source>La chiocciola</source>
        <translation>Die Schnecke</translation>
    </message>
    <message>
        <source>La spirale</source>
        <translation>Die Spirale</translation>
    </message>
    <message>
        <source>Il labirinto</source>
        <translation>Das Labyrinth</translation>
    </message>
    <message>
        <source>La chiave</source>
        <translation>Der Schlüssel</translation>
    </message>
    <message>
        <source>L&apos;aeroplano</source>
        <translation>Das Flugzeug</translation>
    </message>
    <message>
        <source>Il pesce</source>
        <translation>Der Fisch</translation>
    </message>
    <message>
        <source>Il robot</source>
        <translation>Der Roboter</translation>
    </message>
    <message>
        <source>Il camion</source>
        <translation>Der Lastwagen</translation>
    </message>
    <message>
        <source>Il dinosauro</source>
        <translation>Der Dinosaurier</translation>
    </message>
    <message>
        <source>Il coccodrillo</source>
        <translation>Das Krokodil</translation>
    </message>
    <message>
        <source>Il coccodrillo con i denti</source>
        <translation>Das Krokodil mit Zähnen</translation>
    </message>
</context>
</TS>
