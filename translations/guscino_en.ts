<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Guscino</name>
    <message>
        <source>apre la pagina delle informazioni</source>
        <translation>opens the information page</translation>
    </message>
    <message>
        <source>tartaruga verso l&apos;alto</source>
        <translation>turtle facing up</translation>
    </message>
    <message>
        <source>tartaruga verso il basso</source>
        <translation>turtle facing down</translation>
    </message>
    <message>
        <source>tartaruga verso destra</source>
        <translation>turtle facing right</translation>
    </message>
    <message>
        <source>tartaruga verso sinistra</source>
        <translation>turtle facing left</translation>
    </message>
    <message>
        <source>Bravo! Il disegno è uguale al modello</source>
        <translation>Well done! The drawing is the same as the model</translation>
    </message>
    <message>
        <source>BRAVO!</source>
        <extracomment>Painted big on the lower board when the copy matches the model, inside a ring of stars.</extracomment>
        <translation>WELL DONE!</translation>
    </message>
    <message>
        <source>Esegui passo passo</source>
        <translation>Run step by step</translation>
    </message>
    <message>
        <source>Disegna da solo - di %1</source>
        <extracomment>The free page&apos;s title, printed too; %1 is the credit, a name.</extracomment>
        <translation>Draw on your own - by %1</translation>
    </message>
    <message>
        <source>lavagna</source>
        <translation>board</translation>
    </message>
    <message>
        <source>PER INIZIARE</source>
        <translation>TO START</translation>
    </message>
    <message>
        <source>PRIMA SCEGLI IL LATO</source>
        <extracomment>&quot;lato&quot; is the size of the squares, chosen in the box beside it.</extracomment>
        <translation>CHOOSE THE SIZE</translation>
    </message>
    <message>
        <source>lato dei quadretti</source>
        <translation>size of the squares</translation>
    </message>
    <message>
        <source>POI PREMI</source>
        <extracomment>Stands left of the button it points to; the room is as small as the Italian words.</extracomment>
        <translation>AND PRESS</translation>
    </message>
    <message>
        <source> GRIGLIA</source>
        <extracomment>The grid button, which draws the squares afresh; the blank before it belongs to the caption. Other texts name this caption.</extracomment>
        <translation> GRID</translation>
    </message>
    <message>
        <source>Disegna i quadretti sulla lavagna</source>
        <translation>Draws the squares on the board</translation>
    </message>
    <message>
        <source>PER DISEGNARE</source>
        <translation>TO DRAW</translation>
    </message>
    <message>
        <source>Hai fatto pasticci e non riesci a cancellare?</source>
        <translation>Made a mess and can&apos;t erase it?</translation>
    </message>
    <message>
        <source>Clicca di nuovo su GRIGLIA: potrai iniziare il disegno daccapo</source>
        <translation>Click GRID again: you can start the drawing again</translation>
    </message>
    <message>
        <source>Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale e quindi premere il pulsante VAI </source>
        <translation>Here the code grows while you draw, or you can write your own code and then press the GO button </translation>
    </message>
    <message>
        <source>Esegue il codice scritto nell&apos;area di testo</source>
        <translation>Runs the code written in the text box</translation>
    </message>
    <message>
        <source>Cancella il codice senza cancellare il disegno</source>
        <translation>Erases the code but not the drawing</translation>
    </message>
    <message>
        <source>INDIETRO</source>
        <extracomment>Back to the model page.</extracomment>
        <translation>BACK</translation>
    </message>
    <message>
        <source>Torni alla pagina con i modelli</source>
        <translation>Back to the page with the models</translation>
    </message>
    <message>
        <source>cornice</source>
        <extracomment>Screen reader&apos;s name of the green frame around the commands.</extracomment>
        <translation>frame</translation>
    </message>
    <message>
        <source>Guscino fa quello che comandi tu! - di %1</source>
        <extracomment>The model page&apos;s title, printed too; %1 is the credit, a name. &quot;Guscino&quot; is the program&apos;s name.</extracomment>
        <translation>Guscino does what you tell it! - by %1</translation>
    </message>
    <message>
        <source>PER AVERE UN MODELLO</source>
        <translation>TO GET A MODEL</translation>
    </message>
    <message>
        <source>CLICCA QUI</source>
        <extracomment>Draws the next model on the upper board.</extracomment>
        <translation>CLICK HERE</translation>
    </message>
    <message>
        <source>Crea un modello nella lavagna in alto</source>
        <translation>Makes a model on the board at the top</translation>
    </message>
    <message>
        <source>lavagna del modello</source>
        <translation>model board</translation>
    </message>
    <message>
        <source>PER RUOTARE</source>
        <translation>TO TURN</translation>
    </message>
    <message>
        <source>VARIA LA VELOCITA&apos;</source>
        <extracomment>Over the speed buttons + (faster) and - (slower).</extracomment>
        <translation>CHANGE THE SPEED</translation>
    </message>
    <message>
        <source>HELP</source>
        <extracomment>Replays the model step by step; the Italian page uses the English word. Keep it short.</extracomment>
        <translation>HELP</translation>
    </message>
    <message>
        <source>Disegna il modello passo per passo</source>
        <translation>Draws the model step by step</translation>
    </message>
    <message>
        <source>Aumenta la velocità</source>
        <extracomment>Tool tip of the speed button &quot;+&quot;: here + means faster, not a turn.</extracomment>
        <translation>Faster</translation>
    </message>
    <message>
        <source>più veloce</source>
        <extracomment>Screen reader&apos;s name of the speed button &quot;+&quot;; it must sound different from the slower one.</extracomment>
        <translation>faster</translation>
    </message>
    <message>
        <source>Diminuisci la velocità</source>
        <extracomment>Tool tip of the speed button &quot;-&quot;: here - means slower, not a turn.</extracomment>
        <translation>Slower</translation>
    </message>
    <message>
        <source>più lento</source>
        <extracomment>Screen reader&apos;s name of the speed button &quot;-&quot;.</extracomment>
        <translation>slower</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Ends the step-by-step replay of the model.</extracomment>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Blocca il disegno automatico</source>
        <translation>Stops the drawing by itself</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <extracomment>Clears the lower board and keeps the code, so that VAI draws it again.</extracomment>
        <translation>REFRESH</translation>
    </message>
    <message>
        <source>Cancella il disegno e lascia il codice; se premi il tasto VAI il disegno si riforma da solo</source>
        <translation>Erases the drawing and keeps the code; if you press GO the drawing comes back by itself</translation>
    </message>
    <message>
        <source>Cancella il disegno: puoi ricominciare</source>
        <extracomment>Tool tip of AGGIORNA when the code box and VAI are hidden (the first lesson levels).</extracomment>
        <translation>Clears the drawing: you can start again</translation>
    </message>
    <message>
        <source>lavagna della tartaruga</source>
        <translation>turtle&apos;s board</translation>
    </message>
    <message>
        <source>Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale. Se premi il pulsante VAI la tartaruga esegue </source>
        <translation>Here the code grows while you draw, or you can write your own code. If you press the GO button the turtle does it </translation>
    </message>
    <message>
        <source>Questa è la casella di testo dove si forma il codice</source>
        <translation>This is the text box where the code grows</translation>
    </message>
    <message>
        <source>La tartaruga esegue tutto il codice scritto nell&apos;area di testo: prova a fare una cornicetta!</source>
        <translation>The turtle does all the code written in the text box: try to make a little frame!</translation>
    </message>
    <message>
        <source>Cancella l&apos;area di testo ma lscia il disegno</source>
        <extracomment>&quot;lscia&quot; is a slip for &quot;lascia&quot; (keeps).</extracomment>
        <translation>Erases the text box but keeps the drawing</translation>
    </message>
    <message>
        <source>DISEGNO DA SOLO</source>
        <extracomment>Opens the free drawing page: &quot;I draw by myself&quot;.</extracomment>
        <translation>I DRAW ON MY OWN</translation>
    </message>
    <message>
        <source>Apre una nuova pagina dove puoi disegnare da solo</source>
        <translation>Opens a new page where you can draw on your own</translation>
    </message>
    <message>
        <source>PRIMA SCEGLI IL VERSO DI ROTAZIONE</source>
        <translation>FIRST CHOOSE WHICH WAY TO TURN</translation>
    </message>
    <message>
        <source>verso di rotazione</source>
        <extracomment>Screen reader&apos;s name of the selector of the turning sign; its items + and - stay as they are.</extracomment>
        <translation>way to turn</translation>
    </message>
    <message>
        <source>rotazione in senso orario</source>
        <translation>turning clockwise</translation>
    </message>
    <message>
        <source>rotazione in senso antiorario</source>
        <translation>turning anticlockwise</translation>
    </message>
    <message>
        <source>RUOTA</source>
        <translation>TURN</translation>
    </message>
    <message>
        <source>La tartaruga ruota</source>
        <translation>The turtle turns</translation>
    </message>
    <message>
        <source>Avanza e disegna</source>
        <extracomment>Said aloud when the child points at the button F.</extracomment>
        <translation>Moves and draws</translation>
    </message>
    <message>
        <source>F, avanza e disegna</source>
        <extracomment>Screen reader&apos;s name of the button F; the letter stays.</extracomment>
        <translation>F, move and draw</translation>
    </message>
    <message>
        <source>AVANZA E DISEGNA</source>
        <translation>MOVE AND DRAW</translation>
    </message>
    <message>
        <source>Avanza senza lasciare traccia</source>
        <translation>Moves without leaving a line</translation>
    </message>
    <message>
        <source>f piccola, avanza senza traccia</source>
        <extracomment>Screen reader&apos;s name of the button f: &quot;small f&quot; tells it from F, which sounds the same.</extracomment>
        <translation>small f, move without a line</translation>
    </message>
    <message>
        <source>AVANZA SENZA TRACCIA</source>
        <translation>MOVE WITHOUT A LINE</translation>
    </message>
    <message>
        <source>Cancella </source>
        <extracomment>Tool tip of the button C.</extracomment>
        <translation>Erases </translation>
    </message>
    <message>
        <source>C, cancella la linea</source>
        <extracomment>Screen reader&apos;s name of the button C; the letter stays.</extracomment>
        <translation>C, erase the line</translation>
    </message>
    <message>
        <source>CANCELLA LA LINEA</source>
        <translation>ERASE THE LINE</translation>
    </message>
    <message>
        <source>codice</source>
        <extracomment>Screen reader&apos;s name of the code box.</extracomment>
        <translation>code</translation>
    </message>
    <message>
        <source>VAI</source>
        <extracomment>Runs the code box; other texts name this caption.</extracomment>
        <translation>GO</translation>
    </message>
    <message>
        <source>CANCELLA IL CODICE</source>
        <translation>ERASE THE CODE</translation>
    </message>
    <message>
        <source>FINE</source>
        <extracomment>Ends the program.</extracomment>
        <translation>END</translation>
    </message>
    <message>
        <source>Esci dal programma</source>
        <extracomment>&quot;programma&quot; here is this software, not the child&apos;s program of letters.</extracomment>
        <translation>Leave Guscino</translation>
    </message>
    <message>
        <source>Tutte le informazioni su LENTOPOLI, il mondo delle tartarughe matematiche!</source>
        <translation>All about LENTOPOLI, the world of the maths turtles!</translation>
    </message>
    <message>
        <source>tartaruga</source>
        <translation>turtle</translation>
    </message>
    <message>
        <source>verso l&apos;alto</source>
        <translation>facing up</translation>
    </message>
    <message>
        <source>verso il basso</source>
        <translation>facing down</translation>
    </message>
    <message>
        <source>verso destra</source>
        <translation>facing right</translation>
    </message>
    <message>
        <source>verso sinistra</source>
        <translation>facing left</translation>
    </message>
    <message>
        <source>tartaruga in x %1, y %2, %3; tratti disegnati: %4</source>
        <extracomment>Screen reader&apos;s description of a board; %3 is one of the four headings.</extracomment>
        <translation>turtle at x %1, y %2, %3; lines drawn: %4</translation>
    </message>
    <message>
        <source>menu della lavagna</source>
        <translation>board menu</translation>
    </message>
    <message>
        <source>Annulla</source>
        <extracomment>Takes back the last command (undo).</extracomment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation type="vanished">Redo</translation>
    </message>
    <message>
        <source>Salva il disegno…</source>
        <translation>Save the drawing…</translation>
    </message>
    <message>
        <source>Apri un disegno…</source>
        <translation>Open a drawing…</translation>
    </message>
    <message>
        <source>Stampa…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>disegno-%1.png</source>
        <extracomment>The proposed name of a saved drawing; %1 is the date and time in digits.</extracomment>
        <translation>drawing-%1.png</translation>
    </message>
    <message>
        <source>Il disco è pieno: il disegno non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation>The disk is full: the drawing cannot be saved. Make some room or choose another folder.</translation>
    </message>
    <message>
        <source>Il disegno non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation>The drawing cannot be saved here: choose another folder.</translation>
    </message>
    <message>
        <source>Il disco è pieno: il PDF non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation>The disk is full: the PDF cannot be saved. Make some room or choose another folder.</translation>
    </message>
    <message>
        <source>Il PDF non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation>The PDF cannot be saved here: choose another folder.</translation>
    </message>
    <message>
        <source>Il disegno non si può stampare.</source>
        <translation>The drawing cannot be printed.</translation>
    </message>
    <message>
        <source>Salva il disegno</source>
        <translation>Save the drawing</translation>
    </message>
    <message>
        <source>Disegni (*.png)</source>
        <translation>Drawings (*.png)</translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: scegline uno più corto.</source>
        <translation>The name is too long: choose a shorter one.</translation>
    </message>
    <message>
        <source>%1 esiste già.
Vuoi sostituirlo?</source>
        <translation>%1 is already there.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Apri un disegno</source>
        <translation>Open a drawing</translation>
    </message>
    <message>
        <source>Questo file non è un disegno di Guscino, o è rovinato.</source>
        <translation>This file is not a Guscino drawing, or it is damaged.</translation>
    </message>
    <message>
        <source>si può inserire solo + o -</source>
        <extracomment>RUOTA&apos;s message: + and - are the turning signs, the same in every language.</extracomment>
        <translation>you can only put + or -</translation>
    </message>
    <message>
        <source>il lato può essere solo un numero da 1 a %1</source>
        <extracomment>GRIGLIA&apos;s message; &quot;lato&quot; is the size of the squares, %1 the largest size.</extracomment>
        <translation>the size can only be a number from 1 to %1</translation>
    </message>
    <message>
        <source>modello %1 di %2, %3</source>
        <translation>model %1 of %2, %3</translation>
    </message>
    <message>
        <source>, fatto</source>
        <extracomment>Added to a model&apos;s spoken entry when the child has already copied it well.</extracomment>
        <translation>, done</translation>
    </message>
    <message>
        <source>Scegli il modello</source>
        <translation>Choose the model</translation>
    </message>
    <message>
        <source>Scegli il modello da copiare:</source>
        <translation>Choose the model to copy:</translation>
    </message>
    <message>
        <source>modelli</source>
        <extracomment>Screen reader&apos;s name of the list of models.</extracomment>
        <translation>models</translation>
    </message>
    <message>
        <source>File saltati, e perché:</source>
        <translation>Files left out, and why:</translation>
    </message>
    <message>
        <source>file saltati</source>
        <translation>files left out</translation>
    </message>
    <message>
        <source>Salva come modello</source>
        <translation>Save as a model</translation>
    </message>
    <message>
        <source>nome del modello</source>
        <translation>name of the model</translation>
    </message>
    <message>
        <source>cartella del modello</source>
        <translation>folder of the model</translation>
    </message>
    <message>
        <source>&amp;Nome del modello:</source>
        <translation>&amp;Name of the model:</translation>
    </message>
    <message>
        <source>&amp;Cartella:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Annulla</source>
        <comment>a dialog&apos;s button that closes it and does nothing; not undo</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Scrivi il nome del modello.</source>
        <translation>Write the name of the model.</translation>
    </message>
    <message>
        <source>Scrivi la cartella con tutto il percorso, per esempio %1.</source>
        <translation>Write the folder with its whole path, for example %1.</translation>
    </message>
    <message>
        <source>Il modello non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation>The model cannot be saved here: choose another folder.</translation>
    </message>
    <message>
        <source>Un modello di nome %1 c&apos;è già.
Vuoi sostituirlo?</source>
        <translation>A model called %1 is already there.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Questo nome non va bene per un modello: usa al massimo %1 lettere, senza segni speciali.</source>
        <translation>This name does not work for a model: use at most %1 letters, with no special signs.</translation>
    </message>
    <message>
        <source>Il disco è pieno: il modello non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation>The disk is full: the model cannot be saved. Make some room or choose another folder.</translation>
    </message>
    <message>
        <source>Scegli il modello…</source>
        <translation>Choose the model…</translation>
    </message>
    <message>
        <source>menu della lavagna del modello</source>
        <translation>model board menu</translation>
    </message>
    <message>
        <source>Salva come modello…</source>
        <translation>Save as a model…</translation>
    </message>
    <message>
        <source>Modello %1 di %2: %3</source>
        <translation>Model %1 of %2: %3</translation>
    </message>
    <message>
        <source>Modello fuori dal catalogo: %1</source>
        <translation>Model from outside the list: %1</translation>
    </message>
    <message>
        <source>Lingua</source>
        <extracomment>The board menu&apos;s entry that lists the languages, each in its own name.</extracomment>
        <translation>Language</translation>
    </message>
    <message>
        <source>Il programma ripete troppe volte: al massimo un milione di comandi.</source>
        <translation>The program repeats too many times: a million commands at most.</translation>
    </message>
    <message>
        <source>il file non si può leggere</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>non è un file</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>il file è troppo grande (al massimo 64 KiB)</source>
        <translation>the file is too big (64 KiB at most)</translation>
    </message>
    <message>
        <source>il file contiene caratteri nulli: non è un testo</source>
        <translation>the file holds null characters: it is not text</translation>
    </message>
    <message>
        <source>il file non è un testo UTF-8</source>
        <translation>the file is not UTF-8 text</translation>
    </message>
    <message>
        <source>la prima riga non è «guscino-modello 1»</source>
        <translation>the first line is not «guscino-modello 1»</translation>
    </message>
    <message>
        <source>il file è per una versione più nuova di Guscino (formato %1)</source>
        <translation>the file is for a newer version of Guscino (format %1)</translation>
    </message>
    <message>
        <source>la riga %1 non è della forma «chiave: valore»</source>
        <translation>line %1 is not of the form «chiave: valore»</translation>
    </message>
    <message>
        <source>una riga non è della forma «chiave: valore»</source>
        <translation>a line is not of the form «chiave: valore»</translation>
    </message>
    <message>
        <source>«%1» compare due volte</source>
        <translation>«%1» is there twice</translation>
    </message>
    <message>
        <source>il nome è troppo lungo (%1 caratteri, al massimo 60)</source>
        <translation>the name is too long (%1 characters, 60 at most)</translation>
    </message>
    <message>
        <source>il nome contiene caratteri di controllo</source>
        <translation>the name holds control characters</translation>
    </message>
    <message>
        <source>manca il codice («codice: …»)</source>
        <translation>the code is missing («codice: …»)</translation>
    </message>
    <message>
        <source>il codice usa C: un modello non può usare C</source>
        <translation>the code uses C: a model cannot use C</translation>
    </message>
    <message>
        <source>il codice è troppo lungo (%1 comandi, al massimo 4096)</source>
        <translation>the code is too long (%1 commands, 4096 at most)</translation>
    </message>
    <message>
        <source>ci sono troppi modelli: ne valgono al massimo 1000</source>
        <translation>there are too many models: 1000 at most count</translation>
    </message>
    <message>
        <source>il codice non disegna niente</source>
        <translation>the code draws nothing</translation>
    </message>
    <message>
        <source>il disegno esce dalla lavagna: le linee vanno al massimo 42 passi a destra e 18 in giù dalla partenza, mai a sinistra o più in su</source>
        <translation>the drawing goes off the board: lines go at most 42 steps right and 18 down from the start, never left or higher up</translation>
    </message>
    <message>
        <source>riga %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Un modello non può usare C: togli dal programma le correzioni e riprova.</source>
        <translation>A model cannot use C: take the corrections out of the program and try again.</translation>
    </message>
    <message>
        <source>Il programma non disegna niente: un modello ha bisogno di almeno una F.</source>
        <translation>The program draws nothing: a model needs at least one F.</translation>
    </message>
    <message>
        <source>Il disegno esce dalla lavagna del modello: fallo più piccolo e riprova.</source>
        <translation>The drawing goes off the model board: make it smaller and try again.</translation>
    </message>
    <message>
        <source>Il programma è troppo lungo per un modello: al massimo %1 comandi.</source>
        <translation>The program is too long for a model: %1 commands at most.</translation>
    </message>
    <message>
        <source>Questo programma non può diventare un modello.</source>
        <translation>This program cannot become a model.</translation>
    </message>
    <message>
        <source>Questo disegno è stato fatto con una versione più nuova di Guscino.</source>
        <translation>This drawing was made with a newer version of Guscino.</translation>
    </message>
    <message>
        <source>Aspetta che il disegno finisca, poi riprova.</source>
        <translation>Wait for the drawing to finish, then try again.</translation>
    </message>
    <message>
        <source>Riprendi l&apos;ultimo disegno</source>
        <extracomment>Opens again the work this page had when the program last ended.</extracomment>
        <translation>Go on with the last drawing</translation>
    </message>
    <message>
        <source>Finestra più grande</source>
        <translation>Bigger window</translation>
    </message>
    <message>
        <source>Finestra più piccola</source>
        <translation>Smaller window</translation>
    </message>
    <message>
        <source>Rifai</source>
        <extracomment>Does again the command just taken back (redo).</extracomment>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>modello %1 di %2</source>
        <extracomment>What a screen reader says of the model board: model 3 of 25.</extracomment>
        <translation>model %1 of %2</translation>
    </message>
    <message>
        <source>modello fuori dal catalogo: %1</source>
        <extracomment>What a screen reader says of the model board when its model is in no file now.</extracomment>
        <translation>model from outside the list: %1</translation>
    </message>
    <message>
        <source>non si può leggere: ignorato</source>
        <translation>cannot be read: ignored</translation>
    </message>
    <message>
        <source>non è un file normale: ignorato</source>
        <translation>not a regular file: ignored</translation>
    </message>
    <message>
        <source>è più grande di %1 KiB: ignorato</source>
        <translation>larger than %1 KiB: ignored</translation>
    </message>
    <message>
        <source>non è testo UTF-8: ignorata</source>
        <translation>not UTF-8 text: ignored</translation>
    </message>
    <message>
        <source>riga senza «=»: ignorata</source>
        <translation>line without &quot;=&quot;: ignored</translation>
    </message>
    <message>
        <source>chiave sconosciuta «%1»: ignorata</source>
        <translation>unknown key &quot;%1&quot;: ignored</translation>
    </message>
    <message>
        <source>«%1» vale solo nei file di sistema: ignorata</source>
        <translation>&quot;%1&quot; counts in system files only: ignored</translation>
    </message>
    <message>
        <source>«%1» è bloccata dall&apos;amministratore: ignorata</source>
        <translation>&quot;%1&quot; is locked by the administrator: ignored</translation>
    </message>
    <message>
        <source>in «bloccate», «%1» non è una chiave: non bloccata</source>
        <translation>in &quot;bloccate&quot;, &quot;%1&quot; is not a key: not locked</translation>
    </message>
    <message>
        <source>valore non valido per «%1»: «%2»: ignorato</source>
        <translation>bad value for &quot;%1&quot;: &quot;%2&quot;: ignored</translation>
    </message>
    <message>
        <source>«%1» c&apos;è di nuovo alla riga %2: ignorata</source>
        <translation>&quot;%1&quot; is given again on line %2: ignored</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Uso: guscino-impostazioni [--aiuto]

Legge i file delle impostazioni di Guscino come li legge il programma all&apos;avvio, e dice
per ogni chiave il valore che vale e da quale file e riga viene (o «predefinito»), le
chiavi bloccate e ogni riga ignorata con il perché.
Esce con 0 se nessuna riga è stata ignorata, con 1 altrimenti (una riga dell&apos;utente per
una chiave bloccata non conta).
</source>
        <translation>Usage: guscino-impostazioni [--help]

Reads Guscino&apos;s settings files as the program reads them at start, and tells
for each key the value in effect and the file and line it comes from (or &quot;default&quot;),
the locked keys and every line ignored, with the reason.
Exits with 0 when no line was ignored, 1 otherwise (a user&apos;s line for
a locked key does not count).
</translation>
    </message>
    <message>
        <source>guscino-impostazioni: opzione sconosciuta: %1
</source>
        <translation>guscino-impostazioni: unknown option: %1
</translation>
    </message>
    <message>
        <source>File letti, ognuno sopra quelli prima:</source>
        <translation>Files read, each over the ones before:</translation>
    </message>
    <message>
        <source>Valori:</source>
        <translation>Values:</translation>
    </message>
    <message>
        <source>Chiavi bloccate:</source>
        <translation>Locked keys:</translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Righe ignorate:</source>
        <translation>Lines ignored:</translation>
    </message>
    <message>
        <source>bloccata</source>
        <extracomment>Marks a user&apos;s line that sets a key the administrator locked: no mistake.</extracomment>
        <translation>locked</translation>
    </message>
    <message>
        <source>Il programma è troppo lungo: al massimo 4.194.304 lettere.</source>
        <translation>The program is too long: 4,194,304 letters at most.</translation>
    </message>
    <message>
        <source>Il programma è troppo lungo per essere salvato.</source>
        <translation>The program is too long to be saved.</translation>
    </message>
    <message>
        <source>«guscino-modello 2»: il codice può avere solo F, f, +, -, cifre e parentesi.</source>
        <translation>«guscino-modello 2»: the code can only have F, f, +, -, digits and brackets.</translation>
    </message>
    <message>
        <source>«guscino-modello 1»: il codice può avere solo F, f, + e -.</source>
        <translation>«guscino-modello 1»: the code can only have F, f, + and -.</translation>
    </message>
    <message>
        <source>il codice contiene uno spazio. %1</source>
        <extracomment>%1 is what a model file of its version may hold, a whole sentence.</extracomment>
        <translation>the code holds a space. %1</translation>
    </message>
    <message>
        <source>il codice contiene «%1». %2</source>
        <extracomment>%1 is the character found, %2 what a model file of its version may hold.</extracomment>
        <translation>the code holds «%1». %2</translation>
    </message>
    <message>
        <source>Un modello non può andare sopra o a sinistra del punto di partenza.</source>
        <translation>A model cannot go above or to the left of its starting point.</translation>
    </message>
    <message>
        <source>Disegni di prima</source>
        <extracomment>The board menu&apos;s entry that lists the page&apos;s earlier kept works by day and time.</extracomment>
        <translation>Earlier drawings</translation>
    </message>
    <message>
        <source>avanti</source>
        <extracomment>The word a voice says when the turtle goes one square forward, drawing (command F).</extracomment>
        <translation>forward</translation>
    </message>
    <message>
        <source>salto</source>
        <extracomment>The word a voice says when the turtle jumps one square forward without drawing (command f).</extracomment>
        <translation>jump</translation>
    </message>
    <message>
        <source>cancella</source>
        <extracomment>The word a voice says when the turtle erases one square forward (command C).</extracomment>
        <translation>erase</translation>
    </message>
    <message>
        <source>sinistra</source>
        <extracomment>The word a voice says when the turtle turns a quarter turn to its left (command +).</extracomment>
        <translation>left</translation>
    </message>
    <message>
        <source>destra</source>
        <extracomment>The word a voice says when the turtle turns a quarter turn to its right (command -).</extracomment>
        <translation>right</translation>
    </message>
    <message>
        <source>Livello</source>
        <extracomment>The board menu&apos;s entry where the teacher chooses today&apos;s lesson: which commands the page shows.</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <source>1: F e RUOTA</source>
        <extracomment>Level 1 of the lesson: only F and the turns, no code box.</extracomment>
        <translation>1: F and TURN</translation>
    </message>
    <message>
        <source>2: anche f e C</source>
        <extracomment>Level 2 of the lesson: f and C too; the letters stay as they are.</extracomment>
        <translation>2: also f and C</translation>
    </message>
    <message>
        <source>3: tutto, con il codice</source>
        <extracomment>Level 3 of the lesson: the whole page, with the code box.</extracomment>
        <translation>3: everything, with the code</translation>
    </message>
    <message>
        <source>Stampa una scheda…</source>
        <extracomment>Prints the model shown with an empty grid below it, for the children to copy on paper.</extracomment>
        <translation>Print a worksheet…</translation>
    </message>
    <message>
        <source>Nome:</source>
        <extracomment>The start of a printed worksheet&apos;s line where the child writes their name.</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>La classe</source>
        <extracomment>The board menu&apos;s entry that shows the stars of every child of the class.</extracomment>
        <translation>The class</translation>
    </message>
    <message>
        <source>Una stella: il modello copiato senza HELP. In alto il numero del modello.</source>
        <extracomment>Above the class window&apos;s table: what a star in it means.</extracomment>
        <translation>A star: the model copied without HELP. At the top, the model&apos;s number.</translation>
    </message>
    <message>
        <source>le stelle della classe</source>
        <translation>the class&apos;s stars</translation>
    </message>
    <message>
        <source>%1, modello %2, fatto</source>
        <extracomment>What a screen reader says of a cell of the class window: a child and a model.</extracomment>
        <translation>%1, model %2, done</translation>
    </message>
    <message>
        <source>%1, modello %2</source>
        <translation>%1, model %2</translation>
    </message>
    <message>
        <source>Chi sei?</source>
        <translation>Who are you?</translation>
    </message>
    <message>
        <source>Cambia bambino</source>
        <extracomment>The board menu&apos;s entry that gives the machine to another child of the class list.</extracomment>
        <translation>Change child</translation>
    </message>
    <message>
        <source>Voce</source>
        <extracomment>The board menu&apos;s check item that switches the voice on and off.</extracomment>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Suoni</source>
        <extracomment>The board menu&apos;s check item that switches the sounds on and off.</extracomment>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Avanza senza disegnare</source>
        <extracomment>Said aloud when the child points at the button f (forward without drawing).</extracomment>
        <translation>Go forward without drawing</translation>
    </message>
    <message>
        <source>Cancella la linea</source>
        <extracomment>Said aloud when the child points at the button C.</extracomment>
        <translation>Rub out the line</translation>
    </message>
    <message>
        <source>Gira</source>
        <extracomment>Said aloud when the child points at RUOTA (turn).</extracomment>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Scegli da che parte girare: più a sinistra, meno a destra</source>
        <extracomment>Said aloud when the child points at the list that holds + and -.</extracomment>
        <translation>Choose which way to turn: plus to the left, minus to the right</translation>
    </message>
    <message>
        <source>Vai: la tartaruga esegue il codice</source>
        <extracomment>Said aloud when the child points at VAI (go).</extracomment>
        <translation>Go: the turtle does the code</translation>
    </message>
    <message>
        <source>Cancella il codice, il disegno resta</source>
        <extracomment>Said aloud when the child points at CANCELLA IL CODICE.</extracomment>
        <translation>Rub out the code, the drawing stays</translation>
    </message>
    <message>
        <source>Qui c&apos;è il codice</source>
        <extracomment>Said aloud when the child points at the code box.</extracomment>
        <translation>Here is the code</translation>
    </message>
    <message>
        <source>Fine: chiudi il programma</source>
        <extracomment>Said aloud when the child points at FINE (end).</extracomment>
        <translation>End: close the program</translation>
    </message>
    <message>
        <source>Disegna da solo</source>
        <extracomment>Said aloud when the child points at DISEGNO DA SOLO.</extracomment>
        <translation>Draw on your own</translation>
    </message>
    <message>
        <source>Torna ai modelli</source>
        <extracomment>Said aloud when the child points at INDIETRO (back to the models).</extracomment>
        <translation>Back to the models</translation>
    </message>
    <message>
        <source>Per avere un modello, clicca qui</source>
        <extracomment>Said aloud when the child points at CLICCA QUI.</extracomment>
        <translation>To get a model, click here</translation>
    </message>
    <message>
        <source>Aiuto: la tartaruga disegna il modello un passo alla volta</source>
        <extracomment>Said aloud when the child points at HELP.</extracomment>
        <translation>Help: the turtle draws the model one step at a time</translation>
    </message>
    <message>
        <source>Più veloce</source>
        <extracomment>Said aloud when the child points at the speed button +.</extracomment>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Più lento</source>
        <extracomment>Said aloud when the child points at the speed button -.</extracomment>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Ferma il disegno</source>
        <extracomment>Said aloud when the child points at STOP.</extracomment>
        <translation>Stop the drawing</translation>
    </message>
    <message>
        <source>Aggiorna: la lavagna torna pulita</source>
        <extracomment>Said aloud when the child points at AGGIORNA.</extracomment>
        <translation>Refresh: the board is clean again</translation>
    </message>
    <message>
        <source>Griglia: disegna i quadretti</source>
        <extracomment>Said aloud when the child points at GRIGLIA.</extracomment>
        <translation>Grid: draw the squares</translation>
    </message>
    <message>
        <source>Scegli quanto sono grandi i quadretti</source>
        <extracomment>Said aloud when the child points at the list of the squares&apos; sizes.</extracomment>
        <translation>Choose how big the squares are</translation>
    </message>
    <message>
        <source>Fatto</source>
        <extracomment>Said aloud when VAI or CLICCA QUI has run all its commands (done).</extracomment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Bravo!</source>
        <extracomment>Said aloud when the child&apos;s drawing matches the model.</extracomment>
        <translation>Well done!</translation>
    </message>
    <message>
        <source>annulla</source>
        <extracomment>The word a voice says when a command is taken back (undo).</extracomment>
        <translation>undo</translation>
    </message>
    <message>
        <source>rifai</source>
        <extracomment>The word a voice says when a command taken back is done again (redo).</extracomment>
        <translation>redo</translation>
    </message>
    <message>
        <source>Modello %1: %2</source>
        <extracomment>Said aloud when a model is shown: its number and its name.</extracomment>
        <translation>Model %1: %2</translation>
    </message>
    <message>
        <source>Ciao! Premi CLICCA QUI per avere un modello.</source>
        <extracomment>Said aloud at start on the model page; CLICCA QUI is the button&apos;s caption.</extracomment>
        <translation>Hello! Press CLICK HERE to get a model.</translation>
    </message>
    <message>
        <source>Ciao! Scegli la griglia e disegna.</source>
        <extracomment>Said aloud at start on the free drawing page.</extracomment>
        <translation>Hello! Choose the grid and draw.</translation>
    </message>
    <message>
        <source>Nessuna voce installata</source>
        <extracomment>Tool tip of the greyed menu entry &quot;Voce&quot;: no speech engine on this computer.</extracomment>
        <translation>No voice installed</translation>
    </message>
    <message>
        <source>Nessuna voce in questa lingua</source>
        <extracomment>Tool tip of the greyed menu entry &quot;Voce&quot;: the speech engine has no voice for the language shown.</extracomment>
        <translation>No voice in this language</translation>
    </message>
    <message>
        <source>Esci da Guscino…</source>
        <extracomment>The whiteboard menu's last entry, for the teacher: it asks to hold &quot;Esci&quot;.</extracomment>
        <translation>Leave Guscino…</translation>
    </message>
    <message>
        <source>Per uscire da Guscino, tieni premuto «Esci» per tre secondi.</source>
        <translation>To leave Guscino, hold “Leave” down for three seconds.</translation>
    </message>
    <message>
        <source>Esci</source>
        <extracomment>The button of &quot;Esci da Guscino…&quot; that ends the program when held down.</extracomment>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Resta</source>
        <translation>Stay</translation>
    </message>
    <message>
        <source>menu di Guscino</source>
        <translation>Guscino&apos;s menu</translation>
    </message>
    <message>
        <source>Per uscire: tieni premuti Ctrl+Alt+Q per un secondo, oppure tocca ☰ e poi «Esci da Guscino…».</source>
        <translation>To leave: hold Ctrl+Alt+Q for a second, or tap ☰ and then “Leave Guscino…”.</translation>
    </message>
</context>
<context>
    <name>Modelli</name>
    <message>
        <source>Il quadrato</source>
        <translation>The square</translation>
    </message>
    <message>
        <source>La valle</source>
        <translation>The valley</translation>
    </message>
    <message>
        <source>Il rettangolo</source>
        <translation>The rectangle</translation>
    </message>
    <message>
        <source>La scaletta</source>
        <translation>The little stairs</translation>
    </message>
    <message>
        <source>I trattini</source>
        <translation>The dashes</translation>
    </message>
    <message>
        <source>La valle a gradini</source>
        <translation>The valley of steps</translation>
    </message>
    <message>
        <source>La croce</source>
        <translation>The cross</translation>
    </message>
    <message>
        <source>Il rombo</source>
        <translation>The diamond</translation>
    </message>
    <message>
        <source>La buca</source>
        <translation>The hole</translation>
    </message>
    <message>
        <source>Due quadrati</source>
        <translation>Two squares</translation>
    </message>
    <message>
        <source>Le cornici</source>
        <translation>The frames</translation>
    </message>
    <message>
        <source>Due quadretti</source>
        <translation>Two little squares</translation>
    </message>
    <message>
        <source>Quattro quadretti</source>
        <translation>Four little squares</translation>
    </message>
    <message>
        <source>Il gancio</source>
        <translation>The hook</translation>
    </message>
    <message>
        <source>La chiocciola</source>
        <translation>The snail</translation>
    </message>
    <message>
        <source>La spirale</source>
        <translation>The spiral</translation>
    </message>
    <message>
        <source>Il labirinto</source>
        <translation>The maze</translation>
    </message>
    <message>
        <source>La chiave</source>
        <translation>The key</translation>
    </message>
    <message>
        <source>L&apos;aeroplano</source>
        <translation>The aeroplane</translation>
    </message>
    <message>
        <source>Il pesce</source>
        <translation>The fish</translation>
    </message>
    <message>
        <source>Il robot</source>
        <translation>The robot</translation>
    </message>
    <message>
        <source>Il camion</source>
        <translation>The lorry</translation>
    </message>
    <message>
        <source>Il dinosauro</source>
        <translation>The dinosaur</translation>
    </message>
    <message>
        <source>Il coccodrillo</source>
        <translation>The crocodile</translation>
    </message>
    <message>
        <source>Il coccodrillo con i denti</source>
        <translation>The crocodile with teeth</translation>
    </message>
</context>
</TS>
