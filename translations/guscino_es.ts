<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
<context>
    <name>Guscino</name>
    <message>
        <source>apre la pagina delle informazioni</source>
        <translation>abre la página de información</translation>
    </message>
    <message>
        <source>tartaruga verso l&apos;alto</source>
        <translation>tortuga hacia arriba</translation>
    </message>
    <message>
        <source>tartaruga verso il basso</source>
        <translation>tortuga hacia abajo</translation>
    </message>
    <message>
        <source>tartaruga verso destra</source>
        <translation>tortuga hacia la derecha</translation>
    </message>
    <message>
        <source>tartaruga verso sinistra</source>
        <translation>tortuga hacia la izquierda</translation>
    </message>
    <message>
        <source>Bravo! Il disegno è uguale al modello</source>
        <translation>¡Muy bien! El dibujo es igual al modelo</translation>
    </message>
    <message>
        <source>BRAVO!</source>
        <extracomment>Painted big on the lower board when the copy matches the model, inside a ring of stars.</extracomment>
        <translation>¡BIEN!</translation>
    </message>
    <message>
        <source>Esegui passo passo</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>Disegna da solo - di %1</source>
        <extracomment>The free page&apos;s title, printed too; %1 is the credit, a name.</extracomment>
        <translation>Dibuja tú solo - de %1</translation>
    </message>
    <message>
        <source>lavagna</source>
        <translation>pizarra</translation>
    </message>
    <message>
        <source>PER INIZIARE</source>
        <translation>PARA EMPEZAR</translation>
    </message>
    <message>
        <source>PRIMA SCEGLI IL LATO</source>
        <extracomment>&quot;lato&quot; is the size of the squares, chosen in the box beside it.</extracomment>
        <translation>ELIGE EL TAMAÑO</translation>
    </message>
    <message>
        <source>lato dei quadretti</source>
        <translation>tamaño de los cuadros</translation>
    </message>
    <message>
        <source>POI PREMI</source>
        <extracomment>Stands left of the button it points to; the room is as small as the Italian words.</extracomment>
        <translation>Y PULSA</translation>
    </message>
    <message>
        <source> GRIGLIA</source>
        <extracomment>The grid button, which draws the squares afresh; the blank before it belongs to the caption. Other texts name this caption.</extracomment>
        <translation> CUADROS</translation>
    </message>
    <message>
        <source>Disegna i quadretti sulla lavagna</source>
        <translation>Dibuja los cuadros en la pizarra</translation>
    </message>
    <message>
        <source>PER DISEGNARE</source>
        <translation>PARA DIBUJAR</translation>
    </message>
    <message>
        <source>Hai fatto pasticci e non riesci a cancellare?</source>
        <translation>¿Has hecho un lío y no puedes borrar?</translation>
    </message>
    <message>
        <source>Clicca di nuovo su GRIGLIA: potrai iniziare il disegno daccapo</source>
        <translation>Pulsa otra vez CUADROS: podrás empezar de nuevo</translation>
    </message>
    <message>
        <source>Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale e quindi premere il pulsante VAI </source>
        <translation>Aquí se forma el código mientras dibujas, o puedes escribir tu propio código y luego pulsar el botón ANDA </translation>
    </message>
    <message>
        <source>Esegue il codice scritto nell&apos;area di testo</source>
        <translation>Ejecuta el código escrito en la caja de texto</translation>
    </message>
    <message>
        <source>Cancella il codice senza cancellare il disegno</source>
        <translation>Borra el código pero no el dibujo</translation>
    </message>
    <message>
        <source>INDIETRO</source>
        <extracomment>Back to the model page.</extracomment>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>Torni alla pagina con i modelli</source>
        <translation>Vuelves a la página de los modelos</translation>
    </message>
    <message>
        <source>cornice</source>
        <extracomment>Screen reader&apos;s name of the green frame around the commands.</extracomment>
        <translation>marco</translation>
    </message>
    <message>
        <source>Guscino fa quello che comandi tu! - di %1</source>
        <extracomment>The model page&apos;s title, printed too; %1 is the credit, a name. &quot;Guscino&quot; is the program&apos;s name.</extracomment>
        <translation>¡Guscino hace lo que tú le mandas! - de %1</translation>
    </message>
    <message>
        <source>PER AVERE UN MODELLO</source>
        <translation>PARA TENER UN MODELO</translation>
    </message>
    <message>
        <source>CLICCA QUI</source>
        <extracomment>Draws the next model on the upper board.</extracomment>
        <translation>PULSA AQUÍ</translation>
    </message>
    <message>
        <source>Crea un modello nella lavagna in alto</source>
        <translation>Crea un modelo en la pizarra de arriba</translation>
    </message>
    <message>
        <source>lavagna del modello</source>
        <translation>pizarra del modelo</translation>
    </message>
    <message>
        <source>PER RUOTARE</source>
        <translation>PARA GIRAR</translation>
    </message>
    <message>
        <source>VARIA LA VELOCITA&apos;</source>
        <extracomment>Over the speed buttons + (faster) and - (slower).</extracomment>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>HELP</source>
        <extracomment>Replays the model step by step; the Italian page uses the English word. Keep it short.</extracomment>
        <translation>AYUDA</translation>
    </message>
    <message>
        <source>Disegna il modello passo per passo</source>
        <translation>Dibuja el modelo paso a paso</translation>
    </message>
    <message>
        <source>Aumenta la velocità</source>
        <extracomment>Tool tip of the speed button &quot;+&quot;: here + means faster, not a turn.</extracomment>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>più veloce</source>
        <extracomment>Screen reader&apos;s name of the speed button &quot;+&quot;; it must sound different from the slower one.</extracomment>
        <translation>más rápido</translation>
    </message>
    <message>
        <source>Diminuisci la velocità</source>
        <extracomment>Tool tip of the speed button &quot;-&quot;: here - means slower, not a turn.</extracomment>
        <translation>Más despacio</translation>
    </message>
    <message>
        <source>più lento</source>
        <extracomment>Screen reader&apos;s name of the speed button &quot;-&quot;.</extracomment>
        <translation>más despacio</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Ends the step-by-step replay of the model.</extracomment>
        <translation>PARA</translation>
    </message>
    <message>
        <source>Blocca il disegno automatico</source>
        <translation>Para el dibujo automático</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <extracomment>Clears the lower board and keeps the code, so that VAI draws it again.</extracomment>
        <translation>LIMPIA</translation>
    </message>
    <message>
        <source>Cancella il disegno e lascia il codice; se premi il tasto VAI il disegno si riforma da solo</source>
        <translation>Borra el dibujo y deja el código; si pulsas ANDA el dibujo vuelve solo</translation>
    </message>
    <message>
        <source>Cancella il disegno: puoi ricominciare</source>
        <extracomment>Tool tip of AGGIORNA when the code box and VAI are hidden (the first lesson levels).</extracomment>
        <translation>Borra el dibujo: puedes empezar de nuevo</translation>
    </message>
    <message>
        <source>lavagna della tartaruga</source>
        <translation>pizarra de la tortuga</translation>
    </message>
    <message>
        <source>Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale. Se premi il pulsante VAI la tartaruga esegue </source>
        <translation>Aquí se forma el código mientras dibujas, o puedes escribir tu propio código. Si pulsas el botón ANDA la tortuga lo hace </translation>
    </message>
    <message>
        <source>Questa è la casella di testo dove si forma il codice</source>
        <translation>Esta es la caja de texto donde se forma el código</translation>
    </message>
    <message>
        <source>La tartaruga esegue tutto il codice scritto nell&apos;area di testo: prova a fare una cornicetta!</source>
        <translation>La tortuga hace todo el código escrito en la caja de texto: ¡prueba a hacer un marquito!</translation>
    </message>
    <message>
        <source>Cancella l&apos;area di testo ma lscia il disegno</source>
        <extracomment>&quot;lscia&quot; is a slip for &quot;lascia&quot; (keeps).</extracomment>
        <translation>Borra la caja de texto pero deja el dibujo</translation>
    </message>
    <message>
        <source>DISEGNO DA SOLO</source>
        <extracomment>Opens the free drawing page: &quot;I draw by myself&quot;.</extracomment>
        <translation>DIBUJO YO SOLO</translation>
    </message>
    <message>
        <source>Apre una nuova pagina dove puoi disegnare da solo</source>
        <translation>Abre una página nueva donde puedes dibujar tú solo</translation>
    </message>
    <message>
        <source>PRIMA SCEGLI IL VERSO DI ROTAZIONE</source>
        <translation>PRIMERO ELIGE HACIA DÓNDE GIRAR</translation>
    </message>
    <message>
        <source>verso di rotazione</source>
        <extracomment>Screen reader&apos;s name of the selector of the turning sign; its items + and - stay as they are.</extracomment>
        <translation>hacia dónde girar</translation>
    </message>
    <message>
        <source>rotazione in senso orario</source>
        <translation>giro en el sentido del reloj</translation>
    </message>
    <message>
        <source>rotazione in senso antiorario</source>
        <translation>giro al revés del reloj</translation>
    </message>
    <message>
        <source>RUOTA</source>
        <translation>GIRA</translation>
    </message>
    <message>
        <source>La tartaruga ruota</source>
        <translation>La tortuga gira</translation>
    </message>
    <message>
        <source>Avanza e disegna</source>
        <extracomment>Said aloud when the child points at the button F.</extracomment>
        <translation>Avanza y dibuja</translation>
    </message>
    <message>
        <source>F, avanza e disegna</source>
        <extracomment>Screen reader&apos;s name of the button F; the letter stays.</extracomment>
        <translation>F, avanza y dibuja</translation>
    </message>
    <message>
        <source>AVANZA E DISEGNA</source>
        <translation>AVANZA Y DIBUJA</translation>
    </message>
    <message>
        <source>Avanza senza lasciare traccia</source>
        <translation>Avanza sin dejar rastro</translation>
    </message>
    <message>
        <source>f piccola, avanza senza traccia</source>
        <extracomment>Screen reader&apos;s name of the button f: &quot;small f&quot; tells it from F, which sounds the same.</extracomment>
        <translation>f pequeña, avanza sin rastro</translation>
    </message>
    <message>
        <source>AVANZA SENZA TRACCIA</source>
        <translation>AVANZA SIN RASTRO</translation>
    </message>
    <message>
        <source>Cancella </source>
        <extracomment>Tool tip of the button C.</extracomment>
        <translation>Borra </translation>
    </message>
    <message>
        <source>C, cancella la linea</source>
        <extracomment>Screen reader&apos;s name of the button C; the letter stays.</extracomment>
        <translation>C, borra la línea</translation>
    </message>
    <message>
        <source>CANCELLA LA LINEA</source>
        <translation>BORRA LA LÍNEA</translation>
    </message>
    <message>
        <source>codice</source>
        <extracomment>Screen reader&apos;s name of the code box.</extracomment>
        <translation>código</translation>
    </message>
    <message>
        <source>VAI</source>
        <extracomment>Runs the code box; other texts name this caption.</extracomment>
        <translation>ANDA</translation>
    </message>
    <message>
        <source>CANCELLA IL CODICE</source>
        <translation>BORRA EL CÓDIGO</translation>
    </message>
    <message>
        <source>FINE</source>
        <extracomment>Ends the program.</extracomment>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Esci dal programma</source>
        <extracomment>&quot;programma&quot; here is this software, not the child&apos;s program of letters.</extracomment>
        <translation>Sal de Guscino</translation>
    </message>
    <message>
        <source>Tutte le informazioni su LENTOPOLI, il mondo delle tartarughe matematiche!</source>
        <translation>¡Todo sobre LENTOPOLI, el mundo de las tortugas matemáticas!</translation>
    </message>
    <message>
        <source>tartaruga</source>
        <translation>tortuga</translation>
    </message>
    <message>
        <source>verso l&apos;alto</source>
        <translation>hacia arriba</translation>
    </message>
    <message>
        <source>verso il basso</source>
        <translation>hacia abajo</translation>
    </message>
    <message>
        <source>verso destra</source>
        <translation>hacia la derecha</translation>
    </message>
    <message>
        <source>verso sinistra</source>
        <translation>hacia la izquierda</translation>
    </message>
    <message>
        <source>tartaruga in x %1, y %2, %3; tratti disegnati: %4</source>
        <extracomment>Screen reader&apos;s description of a board; %3 is one of the four headings.</extracomment>
        <translation>tortuga en x %1, y %2, %3; líneas dibujadas: %4</translation>
    </message>
    <message>
        <source>menu della lavagna</source>
        <translation>menú de la pizarra</translation>
    </message>
    <message>
        <source>Annulla</source>
        <extracomment>Takes back the last command (undo).</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation type="vanished">Rehacer</translation>
    </message>
    <message>
        <source>Salva il disegno…</source>
        <translation>Guardar el dibujo…</translation>
    </message>
    <message>
        <source>Apri un disegno…</source>
        <translation>Abrir un dibujo…</translation>
    </message>
    <message>
        <source>Stampa…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>disegno-%1.png</source>
        <extracomment>The proposed name of a saved drawing; %1 is the date and time in digits.</extracomment>
        <translation>dibujo-%1.png</translation>
    </message>
    <message>
        <source>Il disco è pieno: il disegno non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation>El disco está lleno: el dibujo no se puede guardar. Libera espacio o elige otra carpeta.</translation>
    </message>
    <message>
        <source>Il disegno non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation>El dibujo no se puede guardar aquí: elige otra carpeta.</translation>
    </message>
    <message>
        <source>Il disco è pieno: il PDF non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation>El disco está lleno: el PDF no se puede guardar. Libera espacio o elige otra carpeta.</translation>
    </message>
    <message>
        <source>Il PDF non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation>El PDF no se puede guardar aquí: elige otra carpeta.</translation>
    </message>
    <message>
        <source>Il disegno non si può stampare.</source>
        <translation>El dibujo no se puede imprimir.</translation>
    </message>
    <message>
        <source>Salva il disegno</source>
        <translation>Guardar el dibujo</translation>
    </message>
    <message>
        <source>Disegni (*.png)</source>
        <translation>Dibujos (*.png)</translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: scegline uno più corto.</source>
        <translation>El nombre es demasiado largo: elige uno más corto.</translation>
    </message>
    <message>
        <source>%1 esiste già.
Vuoi sostituirlo?</source>
        <translation>%1 ya existe.
¿Quieres cambiarlo?</translation>
    </message>
    <message>
        <source>Apri un disegno</source>
        <translation>Abrir un dibujo</translation>
    </message>
    <message>
        <source>Questo file non è un disegno di Guscino, o è rovinato.</source>
        <translation>Este archivo no es un dibujo de Guscino, o está estropeado.</translation>
    </message>
    <message>
        <source>si può inserire solo + o -</source>
        <extracomment>RUOTA&apos;s message: + and - are the turning signs, the same in every language.</extracomment>
        <translation>solo puedes poner + o -</translation>
    </message>
    <message>
        <source>il lato può essere solo un numero da 1 a %1</source>
        <extracomment>GRIGLIA&apos;s message; &quot;lato&quot; is the size of the squares, %1 the largest size.</extracomment>
        <translation>el tamaño solo puede ser un número del 1 al %1</translation>
    </message>
    <message>
        <source>modello %1 di %2, %3</source>
        <translation>modelo %1 de %2, %3</translation>
    </message>
    <message>
        <source>, fatto</source>
        <extracomment>Added to a model&apos;s spoken entry when the child has already copied it well.</extracomment>
        <translation>, hecho</translation>
    </message>
    <message>
        <source>Scegli il modello</source>
        <translation>Elige el modelo</translation>
    </message>
    <message>
        <source>Scegli il modello da copiare:</source>
        <translation>Elige el modelo para copiar:</translation>
    </message>
    <message>
        <source>modelli</source>
        <extracomment>Screen reader&apos;s name of the list of models.</extracomment>
        <translation>modelos</translation>
    </message>
    <message>
        <source>File saltati, e perché:</source>
        <translation>Archivos que no se usan, y por qué:</translation>
    </message>
    <message>
        <source>file saltati</source>
        <translation>archivos que no se usan</translation>
    </message>
    <message>
        <source>Salva come modello</source>
        <translation>Guardar como modelo</translation>
    </message>
    <message>
        <source>nome del modello</source>
        <translation>nombre del modelo</translation>
    </message>
    <message>
        <source>cartella del modello</source>
        <translation>carpeta del modelo</translation>
    </message>
    <message>
        <source>&amp;Nome del modello:</source>
        <translation>&amp;Nombre del modelo:</translation>
    </message>
    <message>
        <source>&amp;Cartella:</source>
        <translation>&amp;Carpeta:</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <comment>a dialog&apos;s button that closes it and does nothing; not undo</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Scrivi il nome del modello.</source>
        <translation>Escribe el nombre del modelo.</translation>
    </message>
    <message>
        <source>Scrivi la cartella con tutto il percorso, per esempio %1.</source>
        <translation>Escribe la carpeta con toda la ruta, por ejemplo %1.</translation>
    </message>
    <message>
        <source>Il modello non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation>El modelo no se puede guardar aquí: elige otra carpeta.</translation>
    </message>
    <message>
        <source>Un modello di nome %1 c&apos;è già.
Vuoi sostituirlo?</source>
        <translation>Ya hay un modelo llamado %1.
¿Quieres cambiarlo?</translation>
    </message>
    <message>
        <source>Questo nome non va bene per un modello: usa al massimo %1 lettere, senza segni speciali.</source>
        <translation>Este nombre no sirve para un modelo: usa como mucho %1 letras, sin signos especiales.</translation>
    </message>
    <message>
        <source>Il disco è pieno: il modello non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation>El disco está lleno: el modelo no se puede guardar. Libera espacio o elige otra carpeta.</translation>
    </message>
    <message>
        <source>Scegli il modello…</source>
        <translation>Elegir el modelo…</translation>
    </message>
    <message>
        <source>menu della lavagna del modello</source>
        <translation>menú de la pizarra del modelo</translation>
    </message>
    <message>
        <source>Salva come modello…</source>
        <translation>Guardar como modelo…</translation>
    </message>
    <message>
        <source>Modello %1 di %2: %3</source>
        <translation>Modelo %1 de %2: %3</translation>
    </message>
    <message>
        <source>Modello fuori dal catalogo: %1</source>
        <translation>Modelo de fuera de la lista: %1</translation>
    </message>
    <message>
        <source>Lingua</source>
        <extracomment>The board menu&apos;s entry that lists the languages, each in its own name.</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Il programma ripete troppe volte: al massimo un milione di comandi.</source>
        <translation>El programa repite demasiadas veces: como mucho un millón de órdenes.</translation>
    </message>
    <message>
        <source>il file non si può leggere</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>non è un file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>il file è troppo grande (al massimo 64 KiB)</source>
        <translation>el archivo es demasiado grande (como mucho 64 KiB)</translation>
    </message>
    <message>
        <source>il file contiene caratteri nulli: non è un testo</source>
        <translation>el archivo tiene caracteres nulos: no es un texto</translation>
    </message>
    <message>
        <source>il file non è un testo UTF-8</source>
        <translation>el archivo no es un texto UTF-8</translation>
    </message>
    <message>
        <source>la prima riga non è «guscino-modello 1»</source>
        <translation>la primera línea no es «guscino-modello 1»</translation>
    </message>
    <message>
        <source>il file è per una versione più nuova di Guscino (formato %1)</source>
        <translation>el archivo es para una versión más nueva de Guscino (formato %1)</translation>
    </message>
    <message>
        <source>la riga %1 non è della forma «chiave: valore»</source>
        <translation>la línea %1 no tiene la forma «chiave: valore»</translation>
    </message>
    <message>
        <source>una riga non è della forma «chiave: valore»</source>
        <translation>una línea no tiene la forma «chiave: valore»</translation>
    </message>
    <message>
        <source>«%1» compare due volte</source>
        <translation>«%1» aparece dos veces</translation>
    </message>
    <message>
        <source>il nome è troppo lungo (%1 caratteri, al massimo 60)</source>
        <translation>el nombre es demasiado largo (%1 caracteres, como mucho 60)</translation>
    </message>
    <message>
        <source>il nome contiene caratteri di controllo</source>
        <translation>el nombre tiene caracteres de control</translation>
    </message>
    <message>
        <source>manca il codice («codice: …»)</source>
        <translation>falta el código («codice: …»)</translation>
    </message>
    <message>
        <source>il codice usa C: un modello non può usare C</source>
        <translation>el código usa C: un modelo no puede usar C</translation>
    </message>
    <message>
        <source>il codice è troppo lungo (%1 comandi, al massimo 4096)</source>
        <translation>el código es demasiado largo (%1 órdenes, como mucho 4096)</translation>
    </message>
    <message>
        <source>ci sono troppi modelli: ne valgono al massimo 1000</source>
        <translation>hay demasiados modelos: como mucho valen 1000</translation>
    </message>
    <message>
        <source>il codice non disegna niente</source>
        <translation>el código no dibuja nada</translation>
    </message>
    <message>
        <source>il disegno esce dalla lavagna: le linee vanno al massimo 42 passi a destra e 18 in giù dalla partenza, mai a sinistra o più in su</source>
        <translation>el dibujo se sale de la pizarra: las líneas van como mucho 42 pasos a la derecha y 18 hacia abajo desde la salida, nunca a la izquierda ni más arriba</translation>
    </message>
    <message>
        <source>riga %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>Un modello non può usare C: togli dal programma le correzioni e riprova.</source>
        <translation>Un modelo no puede usar C: quita las correcciones del programa y vuelve a probar.</translation>
    </message>
    <message>
        <source>Il programma non disegna niente: un modello ha bisogno di almeno una F.</source>
        <translation>El programa no dibuja nada: un modelo necesita al menos una F.</translation>
    </message>
    <message>
        <source>Il disegno esce dalla lavagna del modello: fallo più piccolo e riprova.</source>
        <translation>El dibujo se sale de la pizarra del modelo: hazlo más pequeño y vuelve a probar.</translation>
    </message>
    <message>
        <source>Il programma è troppo lungo per un modello: al massimo %1 comandi.</source>
        <translation>El programa es demasiado largo para un modelo: como mucho %1 órdenes.</translation>
    </message>
    <message>
        <source>Questo programma non può diventare un modello.</source>
        <translation>Este programa no puede ser un modelo.</translation>
    </message>
    <message>
        <source>Questo disegno è stato fatto con una versione più nuova di Guscino.</source>
        <translation>Este dibujo se hizo con una versión más nueva de Guscino.</translation>
    </message>
    <message>
        <source>Aspetta che il disegno finisca, poi riprova.</source>
        <translation>Espera a que termine el dibujo y vuelve a probar.</translation>
    </message>
    <message>
        <source>Riprendi l&apos;ultimo disegno</source>
        <extracomment>Opens again the work this page had when the program last ended.</extracomment>
        <translation>Seguir el último dibujo</translation>
    </message>
    <message>
        <source>Finestra più grande</source>
        <translation>Ventana más grande</translation>
    </message>
    <message>
        <source>Finestra più piccola</source>
        <translation>Ventana más pequeña</translation>
    </message>
    <message>
        <source>Rifai</source>
        <extracomment>Does again the command just taken back (redo).</extracomment>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>modello %1 di %2</source>
        <extracomment>What a screen reader says of the model board: model 3 of 25.</extracomment>
        <translation>modelo %1 de %2</translation>
    </message>
    <message>
        <source>modello fuori dal catalogo: %1</source>
        <extracomment>What a screen reader says of the model board when its model is in no file now.</extracomment>
        <translation>modelo de fuera de la lista: %1</translation>
    </message>
    <message>
        <source>non si può leggere: ignorato</source>
        <translation>no se puede leer: ignorado</translation>
    </message>
    <message>
        <source>non è un file normale: ignorato</source>
        <translation>no es un archivo normal: ignorado</translation>
    </message>
    <message>
        <source>è più grande di %1 KiB: ignorato</source>
        <translation>mayor de %1 KiB: ignorado</translation>
    </message>
    <message>
        <source>non è testo UTF-8: ignorata</source>
        <translation>no es texto UTF-8: ignorada</translation>
    </message>
    <message>
        <source>riga senza «=»: ignorata</source>
        <translation>línea sin «=»: ignorada</translation>
    </message>
    <message>
        <source>chiave sconosciuta «%1»: ignorata</source>
        <translation>clave desconocida «%1»: ignorada</translation>
    </message>
    <message>
        <source>«%1» vale solo nei file di sistema: ignorata</source>
        <translation>«%1» solo vale en los archivos del sistema: ignorada</translation>
    </message>
    <message>
        <source>«%1» è bloccata dall&apos;amministratore: ignorata</source>
        <translation>«%1» está bloqueada por el administrador: ignorada</translation>
    </message>
    <message>
        <source>in «bloccate», «%1» non è una chiave: non bloccata</source>
        <translation>en «bloccate», «%1» no es una clave: no bloqueada</translation>
    </message>
    <message>
        <source>valore non valido per «%1»: «%2»: ignorato</source>
        <translation>valor no válido para «%1»: «%2»: ignorado</translation>
    </message>
    <message>
        <source>«%1» c&apos;è di nuovo alla riga %2: ignorata</source>
        <translation>«%1» aparece otra vez en la línea %2: ignorada</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>Uso: guscino-impostazioni [--aiuto]

Legge i file delle impostazioni di Guscino come li legge il programma all&apos;avvio, e dice
per ogni chiave il valore che vale e da quale file e riga viene (o «predefinito»), le
chiavi bloccate e ogni riga ignorata con il perché.
Esce con 0 se nessuna riga è stata ignorata, con 1 altrimenti (una riga dell&apos;utente per
una chiave bloccata non conta).
</source>
        <translation>Uso: guscino-impostazioni [--aiuto]

Lee los archivos de ajustes de Guscino como los lee el programa al empezar, y dice
para cada clave el valor que vale y de qué archivo y línea viene (o «predeterminado»),
las claves bloqueadas y cada línea ignorada, con el motivo.
Sale con 0 si no se ignoró ninguna línea, con 1 si no (una línea del usuario para
una clave bloqueada no cuenta).
</translation>
    </message>
    <message>
        <source>guscino-impostazioni: opzione sconosciuta: %1
</source>
        <translation>guscino-impostazioni: opción desconocida: %1
</translation>
    </message>
    <message>
        <source>File letti, ognuno sopra quelli prima:</source>
        <translation>Archivos leídos, cada uno sobre los anteriores:</translation>
    </message>
    <message>
        <source>Valori:</source>
        <translation>Valores:</translation>
    </message>
    <message>
        <source>Chiavi bloccate:</source>
        <translation>Claves bloqueadas:</translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Righe ignorate:</source>
        <translation>Líneas ignoradas:</translation>
    </message>
    <message>
        <source>bloccata</source>
        <extracomment>Marks a user&apos;s line that sets a key the administrator locked: no mistake.</extracomment>
        <translation>bloqueada</translation>
    </message>
    <message>
        <source>Il programma è troppo lungo: al massimo 4.194.304 lettere.</source>
        <translation>El programa es demasiado largo: como mucho 4.194.304 letras.</translation>
    </message>
    <message>
        <source>Il programma è troppo lungo per essere salvato.</source>
        <translation>El programa es demasiado largo para guardarlo.</translation>
    </message>
    <message>
        <source>«guscino-modello 2»: il codice può avere solo F, f, +, -, cifre e parentesi.</source>
        <translation>«guscino-modello 2»: el código solo puede tener F, f, +, -, cifras y paréntesis.</translation>
    </message>
    <message>
        <source>«guscino-modello 1»: il codice può avere solo F, f, + e -.</source>
        <translation>«guscino-modello 1»: el código solo puede tener F, f, + y -.</translation>
    </message>
    <message>
        <source>il codice contiene uno spazio. %1</source>
        <extracomment>%1 is what a model file of its version may hold, a whole sentence.</extracomment>
        <translation>el código tiene un espacio. %1</translation>
    </message>
    <message>
        <source>il codice contiene «%1». %2</source>
        <extracomment>%1 is the character found, %2 what a model file of its version may hold.</extracomment>
        <translation>el código tiene «%1». %2</translation>
    </message>
    <message>
        <source>Un modello non può andare sopra o a sinistra del punto di partenza.</source>
        <translation>Un modelo no puede ir por encima ni a la izquierda del punto de partida.</translation>
    </message>
    <message>
        <source>Disegni di prima</source>
        <extracomment>The board menu&apos;s entry that lists the page&apos;s earlier kept works by day and time.</extracomment>
        <translation>Dibujos de antes</translation>
    </message>
    <message>
        <source>avanti</source>
        <extracomment>The word a voice says when the turtle goes one square forward, drawing (command F).</extracomment>
        <translation>adelante</translation>
    </message>
    <message>
        <source>salto</source>
        <extracomment>The word a voice says when the turtle jumps one square forward without drawing (command f).</extracomment>
        <translation>salta</translation>
    </message>
    <message>
        <source>cancella</source>
        <extracomment>The word a voice says when the turtle erases one square forward (command C).</extracomment>
        <translation>borra</translation>
    </message>
    <message>
        <source>sinistra</source>
        <extracomment>The word a voice says when the turtle turns a quarter turn to its left (command +).</extracomment>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>destra</source>
        <extracomment>The word a voice says when the turtle turns a quarter turn to its right (command -).</extracomment>
        <translation>derecha</translation>
    </message>
    <message>
        <source>Livello</source>
        <extracomment>The board menu&apos;s entry where the teacher chooses today&apos;s lesson: which commands the page shows.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>1: F e RUOTA</source>
        <extracomment>Level 1 of the lesson: only F and the turns, no code box.</extracomment>
        <translation>1: F y GIRA</translation>
    </message>
    <message>
        <source>2: anche f e C</source>
        <extracomment>Level 2 of the lesson: f and C too; the letters stay as they are.</extracomment>
        <translation>2: también f y C</translation>
    </message>
    <message>
        <source>3: tutto, con il codice</source>
        <extracomment>Level 3 of the lesson: the whole page, with the code box.</extracomment>
        <translation>3: todo, con el código</translation>
    </message>
    <message>
        <source>Stampa una scheda…</source>
        <extracomment>Prints the model shown with an empty grid below it, for the children to copy on paper.</extracomment>
        <translation>Imprimir una ficha…</translation>
    </message>
    <message>
        <source>Nome:</source>
        <extracomment>The start of a printed worksheet&apos;s line where the child writes their name.</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>La classe</source>
        <extracomment>The board menu&apos;s entry that shows the stars of every child of the class.</extracomment>
        <translation>La clase</translation>
    </message>
    <message>
        <source>Una stella: il modello copiato senza HELP. In alto il numero del modello.</source>
        <extracomment>Above the class window&apos;s table: what a star in it means.</extracomment>
        <translation>Una estrella: el modelo copiado sin HELP. Arriba, el número del modelo.</translation>
    </message>
    <message>
        <source>le stelle della classe</source>
        <translation>las estrellas de la clase</translation>
    </message>
    <message>
        <source>%1, modello %2, fatto</source>
        <extracomment>What a screen reader says of a cell of the class window: a child and a model.</extracomment>
        <translation>%1, modelo %2, hecho</translation>
    </message>
    <message>
        <source>%1, modello %2</source>
        <translation>%1, modelo %2</translation>
    </message>
    <message>
        <source>Chi sei?</source>
        <translation>¿Quién eres?</translation>
    </message>
    <message>
        <source>Cambia bambino</source>
        <extracomment>The board menu&apos;s entry that gives the machine to another child of the class list.</extracomment>
        <translation>Cambiar de niño</translation>
    </message>
    <message>
        <source>Voce</source>
        <extracomment>The board menu&apos;s check item that switches the voice on and off.</extracomment>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Suoni</source>
        <extracomment>The board menu&apos;s check item that switches the sounds on and off.</extracomment>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Avanza senza disegnare</source>
        <extracomment>Said aloud when the child points at the button f (forward without drawing).</extracomment>
        <translation>Avanza sin dibujar</translation>
    </message>
    <message>
        <source>Cancella la linea</source>
        <extracomment>Said aloud when the child points at the button C.</extracomment>
        <translation>Borra la línea</translation>
    </message>
    <message>
        <source>Gira</source>
        <extracomment>Said aloud when the child points at RUOTA (turn).</extracomment>
        <translation>Gira</translation>
    </message>
    <message>
        <source>Scegli da che parte girare: più a sinistra, meno a destra</source>
        <extracomment>Said aloud when the child points at the list that holds + and -.</extracomment>
        <translation>Elige hacia dónde girar: más a la izquierda, menos a la derecha</translation>
    </message>
    <message>
        <source>Vai: la tartaruga esegue il codice</source>
        <extracomment>Said aloud when the child points at VAI (go).</extracomment>
        <translation>Ve: la tortuga hace el código</translation>
    </message>
    <message>
        <source>Cancella il codice, il disegno resta</source>
        <extracomment>Said aloud when the child points at CANCELLA IL CODICE.</extracomment>
        <translation>Borra el código, el dibujo se queda</translation>
    </message>
    <message>
        <source>Qui c&apos;è il codice</source>
        <extracomment>Said aloud when the child points at the code box.</extracomment>
        <translation>Aquí está el código</translation>
    </message>
    <message>
        <source>Fine: chiudi il programma</source>
        <extracomment>Said aloud when the child points at FINE (end).</extracomment>
        <translation>Fin: cierra el programa</translation>
    </message>
    <message>
        <source>Disegna da solo</source>
        <extracomment>Said aloud when the child points at DISEGNO DA SOLO.</extracomment>
        <translation>Dibuja tú solo</translation>
    </message>
    <message>
        <source>Torna ai modelli</source>
        <extracomment>Said aloud when the child points at INDIETRO (back to the models).</extracomment>
        <translation>Vuelve a los modelos</translation>
    </message>
    <message>
        <source>Per avere un modello, clicca qui</source>
        <extracomment>Said aloud when the child points at CLICCA QUI.</extracomment>
        <translation>Para tener un modelo, pulsa aquí</translation>
    </message>
    <message>
        <source>Aiuto: la tartaruga disegna il modello un passo alla volta</source>
        <extracomment>Said aloud when the child points at HELP.</extracomment>
        <translation>Ayuda: la tortuga dibuja el modelo paso a paso</translation>
    </message>
    <message>
        <source>Più veloce</source>
        <extracomment>Said aloud when the child points at the speed button +.</extracomment>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Più lento</source>
        <extracomment>Said aloud when the child points at the speed button -.</extracomment>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Ferma il disegno</source>
        <extracomment>Said aloud when the child points at STOP.</extracomment>
        <translation>Para el dibujo</translation>
    </message>
    <message>
        <source>Aggiorna: la lavagna torna pulita</source>
        <extracomment>Said aloud when the child points at AGGIORNA.</extracomment>
        <translation>Actualiza: la pizarra vuelve a estar limpia</translation>
    </message>
    <message>
        <source>Griglia: disegna i quadretti</source>
        <extracomment>Said aloud when the child points at GRIGLIA.</extracomment>
        <translation>Cuadros: dibuja los cuadraditos</translation>
    </message>
    <message>
        <source>Scegli quanto sono grandi i quadretti</source>
        <extracomment>Said aloud when the child points at the list of the squares&apos; sizes.</extracomment>
        <translation>Elige qué tamaño tienen los cuadraditos</translation>
    </message>
    <message>
        <source>Fatto</source>
        <extracomment>Said aloud when VAI or CLICCA QUI has run all its commands (done).</extracomment>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Bravo!</source>
        <extracomment>Said aloud when the child&apos;s drawing matches the model.</extracomment>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>annulla</source>
        <extracomment>The word a voice says when a command is taken back (undo).</extracomment>
        <translation>deshacer</translation>
    </message>
    <message>
        <source>rifai</source>
        <extracomment>The word a voice says when a command taken back is done again (redo).</extracomment>
        <translation>rehacer</translation>
    </message>
    <message>
        <source>Modello %1: %2</source>
        <extracomment>Said aloud when a model is shown: its number and its name.</extracomment>
        <translation>Modelo %1: %2</translation>
    </message>
    <message>
        <source>Ciao! Premi CLICCA QUI per avere un modello.</source>
        <extracomment>Said aloud at start on the model page; CLICCA QUI is the button&apos;s caption.</extracomment>
        <translation>¡Hola! Pulsa el botón PULSA AQUÍ para tener un modelo.</translation>
    </message>
    <message>
        <source>Ciao! Scegli la griglia e disegna.</source>
        <extracomment>Said aloud at start on the free drawing page.</extracomment>
        <translation>¡Hola! Elige los cuadros y dibuja.</translation>
    </message>
    <message>
        <source>Nessuna voce installata</source>
        <extracomment>Tool tip of the greyed menu entry &quot;Voce&quot;: no speech engine on this computer.</extracomment>
        <translation>No hay ninguna voz instalada</translation>
    </message>
    <message>
        <source>Nessuna voce in questa lingua</source>
        <extracomment>Tool tip of the greyed menu entry &quot;Voce&quot;: the speech engine has no voice for the language shown.</extracomment>
        <translation>No hay voz en este idioma</translation>
    </message>
    <message>
        <source>Esci da Guscino…</source>
        <extracomment>The whiteboard menu's last entry, for the teacher: it asks to hold &quot;Esci&quot;.</extracomment>
        <translation>Salir de Guscino…</translation>
    </message>
    <message>
        <source>Per uscire da Guscino, tieni premuto «Esci» per tre secondi.</source>
        <translation>Para salir de Guscino, mantén pulsado «Salir» tres segundos.</translation>
    </message>
    <message>
        <source>Esci</source>
        <extracomment>The button of &quot;Esci da Guscino…&quot; that ends the program when held down.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Resta</source>
        <translation>Quedarse</translation>
    </message>
    <message>
        <source>menu di Guscino</source>
        <translation>menú de Guscino</translation>
    </message>
    <message>
        <source>Per uscire: tieni premuti Ctrl+Alt+Q per un secondo, oppure tocca ☰ e poi «Esci da Guscino…».</source>
        <translation>Para salir: mantén Ctrl+Alt+Q un segundo, o toca ☰ y luego «Salir de Guscino…».</translation>
    </message>
</context>
<context>
    <name>Modelli</name>
    <message>
        <source>Il quadrato</source>
        <translation>El cuadrado</translation>
    </message>
    <message>
        <source>La valle</source>
        <translation>El valle</translation>
    </message>
    <message>
        <source>Il rettangolo</source>
        <translation>El rectángulo</translation>
    </message>
    <message>
        <source>La scaletta</source>
        <translation>La escalerita</translation>
    </message>
    <message>
        <source>I trattini</source>
        <translation>Las rayitas</translation>
    </message>
    <message>
        <source>La valle a gradini</source>
        <translation>El valle de escalones</translation>
    </message>
    <message>
        <source>La croce</source>
        <translation>La cruz</translation>
    </message>
    <message>
        <source>Il rombo</source>
        <translation>El rombo</translation>
    </message>
    <message>
        <source>La buca</source>
        <translation>El hoyo</translation>
    </message>
    <message>
        <source>Due quadrati</source>
        <translation>Dos cuadrados</translation>
    </message>
    <message>
        <source>Le cornici</source>
        <translation>Los marcos</translation>
    </message>
    <message>
        <source>Due quadretti</source>
        <translation>Dos cuadraditos</translation>
    </message>
    <message>
        <source>Quattro quadretti</source>
        <translation>Cuatro cuadraditos</translation>
    </message>
    <message>
        <source>Il gancio</source>
        <translation>El gancho</translation>
    </message>
    <message>
        <source>La chiocciola</source>
        <translation>El caracol</translation>
    </message>
    <message>
        <source>La spirale</source>
        <translation>La espiral</translation>
    </message>
    <message>
        <source>Il labirinto</source>
        <translation>El laberinto</translation>
    </message>
    <message>
        <source>La chiave</source>
        <translation>La llave</translation>
    </message>
    <message>
        <source>L&apos;aeroplano</source>
        <translation>El avión</translation>
    </message>
    <message>
        <source>Il pesce</source>
        <translation>El pez</translation>
    </message>
    <message>
        <source>Il robot</source>
        <translation>El robot</translation>
    </message>
    <message>
        <source>Il camion</source>
        <translation>El camión</translation>
    </message>
    <message>
        <source>Il dinosauro</source>
        <translation>El dinosaurio</translation>
    </message>
    <message>
        <source>Il coccodrillo</source>
        <translation>El cocodrilo</translation>
    </message>
    <message>
        <source>Il coccodrillo con i denti</source>
        <translation>El cocodrilo con dientes</translation>
    </message>
</context>
</TS>
