<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Guscino</name>
    <message>
        <source>apre la pagina delle informazioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tartaruga verso l&apos;alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tartaruga verso il basso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tartaruga verso destra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tartaruga verso sinistra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bravo! Il disegno è uguale al modello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRAVO!</source>
        <extracomment>Painted big on the lower board when the copy matches the model, inside a ring of stars.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esegui passo passo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disegna da solo - di %1</source>
        <extracomment>The free page&apos;s title, printed too; %1 is the credit, a name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lavagna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PER INIZIARE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRIMA SCEGLI IL LATO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lato dei quadretti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POI PREMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GRIGLIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disegna i quadretti sulla lavagna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PER DISEGNARE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hai fatto pasticci e non riesci a cancellare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicca di nuovo su GRIGLIA: potrai iniziare il disegno daccapo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale e quindi premere il pulsante VAI </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esegue il codice scritto nell&apos;area di testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella il codice senza cancellare il disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INDIETRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torni alla pagina con i modelli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cornice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guscino fa quello che comandi tu! - di %1</source>
        <extracomment>The model page&apos;s title, printed too; %1 is the credit, a name. &quot;Guscino&quot; is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PER AVERE UN MODELLO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLICCA QUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crea un modello nella lavagna in alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lavagna del modello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PER RUOTARE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VARIA LA VELOCITA&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disegna il modello passo per passo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aumenta la velocità</source>
        <extracomment>Tool tip of the speed button &quot;+&quot;: here + means faster, not a turn.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>più veloce</source>
        <extracomment>Screen reader&apos;s name of the speed button &quot;+&quot;; it must sound different from the slower one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminuisci la velocità</source>
        <extracomment>Tool tip of the speed button &quot;-&quot;: here - means slower, not a turn.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>più lento</source>
        <extracomment>Screen reader&apos;s name of the speed button &quot;-&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocca il disegno automatico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella il disegno e lascia il codice; se premi il tasto VAI il disegno si riforma da solo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lavagna della tartaruga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale. Se premi il pulsante VAI la tartaruga esegue </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questa è la casella di testo dove si forma il codice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tartaruga esegue tutto il codice scritto nell&apos;area di testo: prova a fare una cornicetta!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella l&apos;area di testo ma lscia il disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISEGNO DA SOLO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apre una nuova pagina dove puoi disegnare da solo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRIMA SCEGLI IL VERSO DI ROTAZIONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verso di rotazione</source>
        <extracomment>Screen reader&apos;s name of the selector of the turning sign; its items + and - stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotazione in senso orario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotazione in senso antiorario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUOTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tartaruga ruota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avanza e disegna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F, avanza e disegna</source>
        <extracomment>Screen reader&apos;s name of the button F; the letter stays.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVANZA E DISEGNA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avanza senza lasciare traccia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f piccola, avanza senza traccia</source>
        <extracomment>Screen reader&apos;s name of the button f: &quot;small f&quot; tells it from F, which sounds the same.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVANZA SENZA TRACCIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella </source>
        <extracomment>Tool tip of the button C.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C, cancella la linea</source>
        <extracomment>Screen reader&apos;s name of the button C; the letter stays.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCELLA LA LINEA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>codice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAI</source>
        <extracomment>Runs the code box; other texts name this caption.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCELLA IL CODICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci dal programma</source>
        <extracomment>&quot;programma&quot; here is this software, not the child&apos;s program of letters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutte le informazioni su LENTOPOLI, il mondo delle tartarughe matematiche!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tartaruga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verso l&apos;alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verso il basso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verso destra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verso sinistra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tartaruga in x %1, y %2, %3; tratti disegnati: %4</source>
        <extracomment>Screen reader&apos;s description of a board; %3 is one of the four headings.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>menu della lavagna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva il disegno…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri un disegno…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disegno-%1.png</source>
        <extracomment>The proposed name of a saved drawing; %1 is the date and time in digits.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il disco è pieno: il disegno non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il disegno non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il disco è pieno: il PDF non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il PDF non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il disegno non si può stampare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva il disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disegni (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: scegline uno più corto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 esiste già.
Vuoi sostituirlo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri un disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questo file non è un disegno di Guscino, o è rovinato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>si può inserire solo + o -</source>
        <extracomment>RUOTA&apos;s message: + and - are the turning signs, the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il lato può essere solo un numero da 1 a %1</source>
        <extracomment>GRIGLIA&apos;s message; &quot;lato&quot; is the size of the squares, %1 the largest size.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
