<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="it">
<context>
    <name>Guscino</name>
    <message>
        <source>apre la pagina delle informazioni</source>
        <translation>відкриває сторінку з інформацією</translation>
    </message>
    <message>
        <source>tartaruga verso l&apos;alto</source>
        <translation>черепаха дивиться вгору</translation>
    </message>
    <message>
        <source>tartaruga verso il basso</source>
        <translation>черепаха дивиться вниз</translation>
    </message>
    <message>
        <source>tartaruga verso destra</source>
        <translation>черепаха дивиться праворуч</translation>
    </message>
    <message>
        <source>tartaruga verso sinistra</source>
        <translation>черепаха дивиться ліворуч</translation>
    </message>
    <message>
        <source>Bravo! Il disegno è uguale al modello</source>
        <translation>Молодець! Малюнок такий самий, як зразок</translation>
    </message>
    <message>
        <source>BRAVO!</source>
        <extracomment>Painted big on the lower board when the copy matches the model, inside a ring of stars.</extracomment>
        <translation>МОЛОДЕЦЬ!</translation>
    </message>
    <message>
        <source>Esegui passo passo</source>
        <translation>Крок за кроком</translation>
    </message>
    <message>
        <source>Disegna da solo - di %1</source>
        <extracomment>The free page&apos;s title, printed too; %1 is the credit, a name.</extracomment>
        <translation>Малюй сам - від %1</translation>
    </message>
    <message>
        <source>lavagna</source>
        <translation>дошка</translation>
    </message>
    <message>
        <source>PER INIZIARE</source>
        <translation>ЩОБ ПОЧАТИ</translation>
    </message>
    <message>
        <source>PRIMA SCEGLI IL LATO</source>
        <extracomment>&quot;lato&quot; is the size of the squares, chosen in the box beside it.</extracomment>
        <translation>ОБЕРИ РОЗМІР</translation>
    </message>
    <message>
        <source>lato dei quadretti</source>
        <translation>розмір клітинок</translation>
    </message>
    <message>
        <source>POI PREMI</source>
        <extracomment>Stands left of the button it points to; the room is as small as the Italian words.</extracomment>
        <translation>НАТИСНИ</translation>
    </message>
    <message>
        <source> GRIGLIA</source>
        <extracomment>The grid button, which draws the squares afresh; the blank before it belongs to the caption. Other texts name this caption.</extracomment>
        <translation> СІТКА</translation>
    </message>
    <message>
        <source>Disegna i quadretti sulla lavagna</source>
        <translation>Малює клітинки на дошці</translation>
    </message>
    <message>
        <source>PER DISEGNARE</source>
        <translation>ЩОБ МАЛЮВАТИ</translation>
    </message>
    <message>
        <source>Hai fatto pasticci e non riesci a cancellare?</source>
        <translation>Наплутав і не можеш стерти?</translation>
    </message>
    <message>
        <source>Clicca di nuovo su GRIGLIA: potrai iniziare il disegno daccapo</source>
        <translation>Натисни ще раз СІТКА: почнеш малюнок знову</translation>
    </message>
    <message>
        <source>Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale e quindi premere il pulsante VAI </source>
        <translation>Тут з&apos;являється код, поки ти малюєш, або ти можеш написати свій код і натиснути кнопку ПУСК </translation>
    </message>
    <message>
        <source>Esegue il codice scritto nell&apos;area di testo</source>
        <translation>Виконує код, написаний у полі</translation>
    </message>
    <message>
        <source>Cancella il codice senza cancellare il disegno</source>
        <translation>Стирає код, але не малюнок</translation>
    </message>
    <message>
        <source>INDIETRO</source>
        <extracomment>Back to the model page.</extracomment>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>Torni alla pagina con i modelli</source>
        <translation>Назад до сторінки зі зразками</translation>
    </message>
    <message>
        <source>cornice</source>
        <extracomment>Screen reader&apos;s name of the green frame around the commands.</extracomment>
        <translation>рамка</translation>
    </message>
    <message>
        <source>Guscino fa quello che comandi tu! - di %1</source>
        <extracomment>The model page&apos;s title, printed too; %1 is the credit, a name. &quot;Guscino&quot; is the program&apos;s name.</extracomment>
        <translation>Guscino робить те, що ти скажеш! - від %1</translation>
    </message>
    <message>
        <source>PER AVERE UN MODELLO</source>
        <translation>ЩОБ ОТРИМАТИ ЗРАЗОК</translation>
    </message>
    <message>
        <source>CLICCA QUI</source>
        <extracomment>Draws the next model on the upper board.</extracomment>
        <translation>НАТИСНИ ТУТ</translation>
    </message>
    <message>
        <source>Crea un modello nella lavagna in alto</source>
        <translation>Створює зразок на верхній дошці</translation>
    </message>
    <message>
        <source>lavagna del modello</source>
        <translation>дошка зразка</translation>
    </message>
    <message>
        <source>PER RUOTARE</source>
        <translation>ЩОБ ПОВЕРНУТИ</translation>
    </message>
    <message>
        <source>VARIA LA VELOCITA&apos;</source>
        <extracomment>Over the speed buttons + (faster) and - (slower).</extracomment>
        <translation>ЗМІНИ ШВИДКІСТЬ</translation>
    </message>
    <message>
        <source>HELP</source>
        <extracomment>Replays the model step by step; the Italian page uses the English word. Keep it short.</extracomment>
        <translation>ДОПОМОГА</translation>
    </message>
    <message>
        <source>Disegna il modello passo per passo</source>
        <translation>Малює зразок крок за кроком</translation>
    </message>
    <message>
        <source>Aumenta la velocità</source>
        <extracomment>Tool tip of the speed button &quot;+&quot;: here + means faster, not a turn.</extracomment>
        <translation>Швидше</translation>
    </message>
    <message>
        <source>più veloce</source>
        <extracomment>Screen reader&apos;s name of the speed button &quot;+&quot;; it must sound different from the slower one.</extracomment>
        <translation>швидше</translation>
    </message>
    <message>
        <source>Diminuisci la velocità</source>
        <extracomment>Tool tip of the speed button &quot;-&quot;: here - means slower, not a turn.</extracomment>
        <translation>Повільніше</translation>
    </message>
    <message>
        <source>più lento</source>
        <extracomment>Screen reader&apos;s name of the speed button &quot;-&quot;.</extracomment>
        <translation>повільніше</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Ends the step-by-step replay of the model.</extracomment>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>Blocca il disegno automatico</source>
        <translation>Зупиняє малювання</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <extracomment>Clears the lower board and keeps the code, so that VAI draws it again.</extracomment>
        <translation>ОНОВИ</translation>
    </message>
    <message>
        <source>Cancella il disegno e lascia il codice; se premi il tasto VAI il disegno si riforma da solo</source>
        <translation>Стирає малюнок і залишає код; якщо натиснеш ПУСК, малюнок з&apos;явиться знову</translation>
    </message>
    <message>
        <source>Cancella il disegno: puoi ricominciare</source>
        <extracomment>Tool tip of AGGIORNA when the code box and VAI are hidden (the first lesson levels).</extracomment>
        <translation>Стирає малюнок: можна почати знову</translation>
    </message>
    <message>
        <source>lavagna della tartaruga</source>
        <translation>дошка черепахи</translation>
    </message>
    <message>
        <source>Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale. Se premi il pulsante VAI la tartaruga esegue </source>
        <translation>Тут з&apos;являється код, поки ти малюєш, або ти можеш написати свій код. Якщо натиснеш ПУСК, черепаха його виконає </translation>
    </message>
    <message>
        <source>Questa è la casella di testo dove si forma il codice</source>
        <translation>Це поле, де з&apos;являється код</translation>
    </message>
    <message>
        <source>La tartaruga esegue tutto il codice scritto nell&apos;area di testo: prova a fare una cornicetta!</source>
        <translation>Черепаха виконує весь код у полі: спробуй намалювати рамочку!</translation>
    </message>
    <message>
        <source>Cancella l&apos;area di testo ma lscia il disegno</source>
        <extracomment>&quot;lscia&quot; is a slip for &quot;lascia&quot; (keeps).</extracomment>
        <translation>Стирає поле, але залишає малюнок</translation>
    </message>
    <message>
        <source>DISEGNO DA SOLO</source>
        <extracomment>Opens the free drawing page: &quot;I draw by myself&quot;.</extracomment>
        <translation>МАЛЮЮ САМ</translation>
    </message>
    <message>
        <source>Apre una nuova pagina dove puoi disegnare da solo</source>
        <translation>Відкриває нову сторінку, де можна малювати самому</translation>
    </message>
    <message>
        <source>PRIMA SCEGLI IL VERSO DI ROTAZIONE</source>
        <translation>СПОЧАТКУ ОБЕРИ, КУДИ ПОВЕРНУТИ</translation>
    </message>
    <message>
        <source>verso di rotazione</source>
        <extracomment>Screen reader&apos;s name of the selector of the turning sign; its items + and - stay as they are.</extracomment>
        <translation>куди повернути</translation>
    </message>
    <message>
        <source>rotazione in senso orario</source>
        <translation>поворот за годинниковою стрілкою</translation>
    </message>
    <message>
        <source>rotazione in senso antiorario</source>
        <translation>поворот проти годинникової стрілки</translation>
    </message>
    <message>
        <source>RUOTA</source>
        <translation>ПОВЕРНИ</translation>
    </message>
    <message>
        <source>La tartaruga ruota</source>
        <translation>Черепаха повертається</translation>
    </message>
    <message>
        <source>Avanza e disegna</source>
        <extracomment>Said aloud when the child points at the button F.</extracomment>
        <translation>Іде вперед і малює</translation>
    </message>
    <message>
        <source>F, avanza e disegna</source>
        <extracomment>Screen reader&apos;s name of the button F; the letter stays.</extracomment>
        <translation>F, іди і малюй</translation>
    </message>
    <message>
        <source>AVANZA E DISEGNA</source>
        <translation>ІДИ І МАЛЮЙ</translation>
    </message>
    <message>
        <source>Avanza senza lasciare traccia</source>
        <translation>Іде вперед без сліду</translation>
    </message>
    <message>
        <source>f piccola, avanza senza traccia</source>
        <extracomment>Screen reader&apos;s name of the button f: &quot;small f&quot; tells it from F, which sounds the same.</extracomment>
        <translation>мала f, іди без сліду</translation>
    </message>
    <message>
        <source>AVANZA SENZA TRACCIA</source>
        <translation>ІДИ БЕЗ СЛІДУ</translation>
    </message>
    <message>
        <source>Cancella </source>
        <extracomment>Tool tip of the button C.</extracomment>
        <translation>Стирає </translation>
    </message>
    <message>
        <source>C, cancella la linea</source>
        <extracomment>Screen reader&apos;s name of the button C; the letter stays.</extracomment>
        <translation>C, зітри лінію</translation>
    </message>
    <message>
        <source>CANCELLA LA LINEA</source>
        <translation>ЗІТРИ ЛІНІЮ</translation>
    </message>
    <message>
        <source>codice</source>
        <extracomment>Screen reader&apos;s name of the code box.</extracomment>
        <translation>код</translation>
    </message>
    <message>
        <source>VAI</source>
        <extracomment>Runs the code box; other texts name this caption.</extracomment>
        <translation>ПУСК</translation>
    </message>
    <message>
        <source>CANCELLA IL CODICE</source>
        <translation>ЗІТРИ КОД</translation>
    </message>
    <message>
        <source>FINE</source>
        <extracomment>Ends the program.</extracomment>
        <translation>ВИХІД</translation>
    </message>
    <message>
        <source>Esci dal programma</source>
        <extracomment>&quot;programma&quot; here is this software, not the child&apos;s program of letters.</extracomment>
        <translation>Вийти з Guscino</translation>
    </message>
    <message>
        <source>Tutte le informazioni su LENTOPOLI, il mondo delle tartarughe matematiche!</source>
        <translation>Усе про LENTOPOLI, світ математичних черепах!</translation>
    </message>
    <message>
        <source>tartaruga</source>
        <translation>черепаха</translation>
    </message>
    <message>
        <source>verso l&apos;alto</source>
        <translation>вгору</translation>
    </message>
    <message>
        <source>verso il basso</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>verso destra</source>
        <translation>праворуч</translation>
    </message>
    <message>
        <source>verso sinistra</source>
        <translation>ліворуч</translation>
    </message>
    <message>
        <source>tartaruga in x %1, y %2, %3; tratti disegnati: %4</source>
        <extracomment>Screen reader&apos;s description of a board; %3 is one of the four headings.</extracomment>
        <translation>черепаха в x %1, y %2, %3; намальовано ліній: %4</translation>
    </message>
    <message>
        <source>menu della lavagna</source>
        <translation>меню дошки</translation>
    </message>
    <message>
        <source>Annulla</source>
        <extracomment>Takes back the last command (undo).</extracomment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation type="vanished">Повторити</translation>
    </message>
    <message>
        <source>Salva il disegno…</source>
        <translation>Зберегти малюнок…</translation>
    </message>
    <message>
        <source>Apri un disegno…</source>
        <translation>Відкрити малюнок…</translation>
    </message>
    <message>
        <source>Stampa…</source>
        <translation>Друкувати…</translation>
    </message>
    <message>
        <source>disegno-%1.png</source>
        <extracomment>The proposed name of a saved drawing; %1 is the date and time in digits.</extracomment>
        <translation>малюнок-%1.png</translation>
    </message>
    <message>
        <source>Il disco è pieno: il disegno non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation>Диск заповнений: малюнок не можна зберегти. Звільни місце або обери іншу теку.</translation>
    </message>
    <message>
        <source>Il disegno non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation>Малюнок не можна зберегти тут: обери іншу теку.</translation>
    </message>
    <message>
        <source>Il disco è pieno: il PDF non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation>Диск заповнений: PDF не можна зберегти. Звільни місце або обери іншу теку.</translation>
    </message>
    <message>
        <source>Il PDF non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation>PDF не можна зберегти тут: обери іншу теку.</translation>
    </message>
    <message>
        <source>Il disegno non si può stampare.</source>
        <translation>Малюнок не можна надрукувати.</translation>
    </message>
    <message>
        <source>Salva il disegno</source>
        <translation>Зберегти малюнок</translation>
    </message>
    <message>
        <source>Disegni (*.png)</source>
        <translation>Малюнки (*.png)</translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: scegline uno più corto.</source>
        <translation>Назва задовга: обери коротшу.</translation>
    </message>
    <message>
        <source>%1 esiste già.
Vuoi sostituirlo?</source>
        <translation>%1 вже є.
Замінити його?</translation>
    </message>
    <message>
        <source>Apri un disegno</source>
        <translation>Відкрити малюнок</translation>
    </message>
    <message>
        <source>Questo file non è un disegno di Guscino, o è rovinato.</source>
        <translation>Цей файл не малюнок Guscino, або він пошкоджений.</translation>
    </message>
    <message>
        <source>si può inserire solo + o -</source>
        <extracomment>RUOTA&apos;s message: + and - are the turning signs, the same in every language.</extracomment>
        <translation>можна ввести лише + або -</translation>
    </message>
    <message>
        <source>il lato può essere solo un numero da 1 a %1</source>
        <extracomment>GRIGLIA&apos;s message; &quot;lato&quot; is the size of the squares, %1 the largest size.</extracomment>
        <translation>розмір може бути лише числом від 1 до %1</translation>
    </message>
    <message>
        <source>modello %1 di %2, %3</source>
        <translation>зразок %1 з %2, %3</translation>
    </message>
    <message>
        <source>, fatto</source>
        <extracomment>Added to a model&apos;s spoken entry when the child has already copied it well.</extracomment>
        <translation>, готово</translation>
    </message>
    <message>
        <source>Scegli il modello</source>
        <translation>Обери зразок</translation>
    </message>
    <message>
        <source>Scegli il modello da copiare:</source>
        <translation>Обери зразок, який повториш:</translation>
    </message>
    <message>
        <source>modelli</source>
        <extracomment>Screen reader&apos;s name of the list of models.</extracomment>
        <translation>зразки</translation>
    </message>
    <message>
        <source>File saltati, e perché:</source>
        <translation>Пропущені файли і чому:</translation>
    </message>
    <message>
        <source>file saltati</source>
        <translation>пропущені файли</translation>
    </message>
    <message>
        <source>Salva come modello</source>
        <translation>Зберегти як зразок</translation>
    </message>
    <message>
        <source>nome del modello</source>
        <translation>назва зразка</translation>
    </message>
    <message>
        <source>cartella del modello</source>
        <translation>тека зразка</translation>
    </message>
    <message>
        <source>&amp;Nome del modello:</source>
        <translation>&amp;Назва зразка:</translation>
    </message>
    <message>
        <source>&amp;Cartella:</source>
        <translation>&amp;Тека:</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Annulla</source>
        <comment>a dialog&apos;s button that closes it and does nothing; not undo</comment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Scrivi il nome del modello.</source>
        <translation>Напиши назву зразка.</translation>
    </message>
    <message>
        <source>Scrivi la cartella con tutto il percorso, per esempio %1.</source>
        <translation>Напиши теку з повним шляхом, наприклад %1.</translation>
    </message>
    <message>
        <source>Il modello non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation>Зразок не можна зберегти тут: обери іншу теку.</translation>
    </message>
    <message>
        <source>Un modello di nome %1 c&apos;è già.
Vuoi sostituirlo?</source>
        <translation>Зразок з назвою %1 вже є.
Замінити його?</translation>
    </message>
    <message>
        <source>Questo nome non va bene per un modello: usa al massimo %1 lettere, senza segni speciali.</source>
        <translation>Ця назва не підходить для зразка: до %1 літер, без особливих знаків.</translation>
    </message>
    <message>
        <source>Il disco è pieno: il modello non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation>Диск заповнений: зразок не можна зберегти. Звільни місце або обери іншу теку.</translation>
    </message>
    <message>
        <source>Scegli il modello…</source>
        <translation>Обрати зразок…</translation>
    </message>
    <message>
        <source>menu della lavagna del modello</source>
        <translation>меню дошки зразка</translation>
    </message>
    <message>
        <source>Salva come modello…</source>
        <translation>Зберегти як зразок…</translation>
    </message>
    <message>
        <source>Modello %1 di %2: %3</source>
        <translation>Зразок %1 з %2: %3</translation>
    </message>
    <message>
        <source>Modello fuori dal catalogo: %1</source>
        <translation>Зразок не зі списку: %1</translation>
    </message>
    <message>
        <source>Lingua</source>
        <extracomment>The board menu&apos;s entry that lists the languages, each in its own name.</extracomment>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Il programma ripete troppe volte: al massimo un milione di comandi.</source>
        <translation>Програма повторює забагато разів: щонайбільше мільйон команд.</translation>
    </message>
    <message>
        <source>il file non si può leggere</source>
        <translation>файл не можна прочитати</translation>
    </message>
    <message>
        <source>non è un file</source>
        <translation>це не файл</translation>
    </message>
    <message>
        <source>il file è troppo grande (al massimo 64 KiB)</source>
        <translation>файл завеликий (щонайбільше 64 КіБ)</translation>
    </message>
    <message>
        <source>il file contiene caratteri nulli: non è un testo</source>
        <translation>файл містить нульові символи: це не текст</translation>
    </message>
    <message>
        <source>il file non è un testo UTF-8</source>
        <translation>файл не є текстом UTF-8</translation>
    </message>
    <message>
        <source>la prima riga non è «guscino-modello 1»</source>
        <translation>перший рядок не «guscino-modello 1»</translation>
    </message>
    <message>
        <source>il file è per una versione più nuova di Guscino (formato %1)</source>
        <translation>файл для новішої версії Guscino (формат %1)</translation>
    </message>
    <message>
        <source>la riga %1 non è della forma «chiave: valore»</source>
        <translation>рядок %1 не має вигляду «chiave: valore»</translation>
    </message>
    <message>
        <source>una riga non è della forma «chiave: valore»</source>
        <translation>рядок не має вигляду «chiave: valore»</translation>
    </message>
    <message>
        <source>«%1» compare due volte</source>
        <translation>«%1» є двічі</translation>
    </message>
    <message>
        <source>il nome è troppo lungo (%1 caratteri, al massimo 60)</source>
        <translation>назва задовга (%1 символів, щонайбільше 60)</translation>
    </message>
    <message>
        <source>il nome contiene caratteri di controllo</source>
        <translation>назва містить керівні символи</translation>
    </message>
    <message>
        <source>manca il codice («codice: …»)</source>
        <translation>немає коду («codice: …»)</translation>
    </message>
    <message>
        <source>il codice usa C: un modello non può usare C</source>
        <translation>код використовує C: зразок не може використовувати C</translation>
    </message>
    <message>
        <source>il codice è troppo lungo (%1 comandi, al massimo 4096)</source>
        <translation>код задовгий (%1 команд, щонайбільше 4096)</translation>
    </message>
    <message>
        <source>ci sono troppi modelli: ne valgono al massimo 1000</source>
        <translation>забагато зразків: рахуються щонайбільше 1000</translation>
    </message>
    <message>
        <source>il codice non disegna niente</source>
        <translation>код нічого не малює</translation>
    </message>
    <message>
        <source>il disegno esce dalla lavagna: le linee vanno al massimo 42 passi a destra e 18 in giù dalla partenza, mai a sinistra o più in su</source>
        <translation>малюнок виходить за дошку: лінії йдуть щонайбільше на 42 кроки праворуч і 18 униз від початку, ніколи ліворуч чи вище</translation>
    </message>
    <message>
        <source>riga %1: %2</source>
        <translation>рядок %1: %2</translation>
    </message>
    <message>
        <source>Un modello non può usare C: togli dal programma le correzioni e riprova.</source>
        <translation>Зразок не може використовувати C: прибери виправлення з програми і спробуй знову.</translation>
    </message>
    <message>
        <source>Il programma non disegna niente: un modello ha bisogno di almeno una F.</source>
        <translation>Програма нічого не малює: зразку потрібна хоча б одна F.</translation>
    </message>
    <message>
        <source>Il disegno esce dalla lavagna del modello: fallo più piccolo e riprova.</source>
        <translation>Малюнок виходить за дошку зразка: зроби його меншим і спробуй знову.</translation>
    </message>
    <message>
        <source>Il programma è troppo lungo per un modello: al massimo %1 comandi.</source>
        <translation>Програма задовга для зразка: щонайбільше %1 команд.</translation>
    </message>
    <message>
        <source>Questo programma non può diventare un modello.</source>
        <translation>Ця програма не може стати зразком.</translation>
    </message>
    <message>
        <source>Questo disegno è stato fatto con una versione più nuova di Guscino.</source>
        <translation>Цей малюнок зроблено в новішій версії Guscino.</translation>
    </message>
    <message>
        <source>Aspetta che il disegno finisca, poi riprova.</source>
        <translation>Зачекай, поки малюнок закінчиться, і спробуй знову.</translation>
    </message>
    <message>
        <source>Riprendi l&apos;ultimo disegno</source>
        <extracomment>Opens again the work this page had when the program last ended.</extracomment>
        <translation>Продовжити останній малюнок</translation>
    </message>
    <message>
        <source>Finestra più grande</source>
        <translation>Більше вікно</translation>
    </message>
    <message>
        <source>Finestra più piccola</source>
        <translation>Менше вікно</translation>
    </message>
    <message>
        <source>Rifai</source>
        <extracomment>Does again the command just taken back (redo).</extracomment>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>modello %1 di %2</source>
        <extracomment>What a screen reader says of the model board: model 3 of 25.</extracomment>
        <translation>зразок %1 з %2</translation>
    </message>
    <message>
        <source>modello fuori dal catalogo: %1</source>
        <extracomment>What a screen reader says of the model board when its model is in no file now.</extracomment>
        <translation>зразок не зі списку: %1</translation>
    </message>
    <message>
        <source>non si può leggere: ignorato</source>
        <translation>не читається: пропущено</translation>
    </message>
    <message>
        <source>non è un file normale: ignorato</source>
        <translation>не звичайний файл: пропущено</translation>
    </message>
    <message>
        <source>è più grande di %1 KiB: ignorato</source>
        <translation>більший за %1 КіБ: пропущено</translation>
    </message>
    <message>
        <source>non è testo UTF-8: ignorata</source>
        <translation>не текст UTF-8: пропущено</translation>
    </message>
    <message>
        <source>riga senza «=»: ignorata</source>
        <translation>рядок без «=»: пропущено</translation>
    </message>
    <message>
        <source>chiave sconosciuta «%1»: ignorata</source>
        <translation>невідомий ключ «%1»: пропущено</translation>
    </message>
    <message>
        <source>«%1» vale solo nei file di sistema: ignorata</source>
        <translation>«%1» діє лише в системних файлах: пропущено</translation>
    </message>
    <message>
        <source>«%1» è bloccata dall&apos;amministratore: ignorata</source>
        <translation>«%1» заблоковано адміністратором: пропущено</translation>
    </message>
    <message>
        <source>in «bloccate», «%1» non è una chiave: non bloccata</source>
        <translation>у «bloccate» «%1» не ключ: не заблоковано</translation>
    </message>
    <message>
        <source>valore non valido per «%1»: «%2»: ignorato</source>
        <translation>неправильне значення для «%1»: «%2»: пропущено</translation>
    </message>
    <message>
        <source>«%1» c&apos;è di nuovo alla riga %2: ignorata</source>
        <translation>«%1» є ще в рядку %2: пропущено</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>типове</translation>
    </message>
    <message>
        <source>Uso: guscino-impostazioni [--aiuto]

Legge i file delle impostazioni di Guscino come li legge il programma all&apos;avvio, e dice
per ogni chiave il valore che vale e da quale file e riga viene (o «predefinito»), le
chiavi bloccate e ogni riga ignorata con il perché.
Esce con 0 se nessuna riga è stata ignorata, con 1 altrimenti (una riga dell&apos;utente per
una chiave bloccata non conta).
</source>
        <translation>Використання: guscino-impostazioni [--aiuto]

Читає файли налаштувань Guscino так, як програма читає їх під час запуску, і показує
для кожного ключа чинне значення та файл і рядок, звідки воно (або «типове»),
заблоковані ключі та кожен пропущений рядок із причиною.
Виходить із 0, якщо жоден рядок не пропущено, інакше з 1 (рядок користувача для
заблокованого ключа не рахується).
</translation>
    </message>
    <message>
        <source>guscino-impostazioni: opzione sconosciuta: %1
</source>
        <translation>guscino-impostazioni: невідомий параметр: %1
</translation>
    </message>
    <message>
        <source>File letti, ognuno sopra quelli prima:</source>
        <translation>Прочитані файли, кожен над попередніми:</translation>
    </message>
    <message>
        <source>Valori:</source>
        <translation>Значення:</translation>
    </message>
    <message>
        <source>Chiavi bloccate:</source>
        <translation>Заблоковані ключі:</translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Righe ignorate:</source>
        <translation>Пропущені рядки:</translation>
    </message>
    <message>
        <source>bloccata</source>
        <extracomment>Marks a user&apos;s line that sets a key the administrator locked: no mistake.</extracomment>
        <translation>заблоковано</translation>
    </message>
    <message>
        <source>Il programma è troppo lungo: al massimo 4.194.304 lettere.</source>
        <translation>Програма задовга: щонайбільше 4 194 304 літери.</translation>
    </message>
    <message>
        <source>Il programma è troppo lungo per essere salvato.</source>
        <translation>Програма задовга, щоб її зберегти.</translation>
    </message>
    <message>
        <source>«guscino-modello 2»: il codice può avere solo F, f, +, -, cifre e parentesi.</source>
        <translation>«guscino-modello 2»: у коді можуть бути лише F, f, +, -, цифри і дужки.</translation>
    </message>
    <message>
        <source>«guscino-modello 1»: il codice può avere solo F, f, + e -.</source>
        <translation>«guscino-modello 1»: у коді можуть бути лише F, f, + і -.</translation>
    </message>
    <message>
        <source>il codice contiene uno spazio. %1</source>
        <extracomment>%1 is what a model file of its version may hold, a whole sentence.</extracomment>
        <translation>код містить пробіл. %1</translation>
    </message>
    <message>
        <source>il codice contiene «%1». %2</source>
        <extracomment>%1 is the character found, %2 what a model file of its version may hold.</extracomment>
        <translation>код містить «%1». %2</translation>
    </message>
    <message>
        <source>Un modello non può andare sopra o a sinistra del punto di partenza.</source>
        <translation>Зразок не може йти вище або лівіше від точки початку.</translation>
    </message>
    <message>
        <source>Disegni di prima</source>
        <extracomment>The board menu&apos;s entry that lists the page&apos;s earlier kept works by day and time.</extracomment>
        <translation>Попередні малюнки</translation>
    </message>
    <message>
        <source>avanti</source>
        <extracomment>The word a voice says when the turtle goes one square forward, drawing (command F).</extracomment>
        <translation>вперед</translation>
    </message>
    <message>
        <source>salto</source>
        <extracomment>The word a voice says when the turtle jumps one square forward without drawing (command f).</extracomment>
        <translation>стрибок</translation>
    </message>
    <message>
        <source>cancella</source>
        <extracomment>The word a voice says when the turtle erases one square forward (command C).</extracomment>
        <translation>зітри</translation>
    </message>
    <message>
        <source>sinistra</source>
        <extracomment>The word a voice says when the turtle turns a quarter turn to its left (command +).</extracomment>
        <translation>ліворуч</translation>
    </message>
    <message>
        <source>destra</source>
        <extracomment>The word a voice says when the turtle turns a quarter turn to its right (command -).</extracomment>
        <translation>праворуч</translation>
    </message>
    <message>
        <source>Livello</source>
        <extracomment>The board menu&apos;s entry where the teacher chooses today&apos;s lesson: which commands the page shows.</extracomment>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>1: F e RUOTA</source>
        <extracomment>Level 1 of the lesson: only F and the turns, no code box.</extracomment>
        <translation>1: F і ПОВЕРНИ</translation>
    </message>
    <message>
        <source>2: anche f e C</source>
        <extracomment>Level 2 of the lesson: f and C too; the letters stay as they are.</extracomment>
        <translation>2: також f і C</translation>
    </message>
    <message>
        <source>3: tutto, con il codice</source>
        <extracomment>Level 3 of the lesson: the whole page, with the code box.</extracomment>
        <translation>3: усе, з кодом</translation>
    </message>
    <message>
        <source>Stampa una scheda…</source>
        <extracomment>Prints the model shown with an empty grid below it, for the children to copy on paper.</extracomment>
        <translation>Друкувати картку…</translation>
    </message>
    <message>
        <source>Nome:</source>
        <extracomment>The start of a printed worksheet&apos;s line where the child writes their name.</extracomment>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>La classe</source>
        <extracomment>The board menu&apos;s entry that shows the stars of every child of the class.</extracomment>
        <translation>Клас</translation>
    </message>
    <message>
        <source>Una stella: il modello copiato senza HELP. In alto il numero del modello.</source>
        <extracomment>Above the class window&apos;s table: what a star in it means.</extracomment>
        <translation>Зірка: зразок скопійовано без HELP. Угорі номер зразка.</translation>
    </message>
    <message>
        <source>le stelle della classe</source>
        <translation>зірки класу</translation>
    </message>
    <message>
        <source>%1, modello %2, fatto</source>
        <extracomment>What a screen reader says of a cell of the class window: a child and a model.</extracomment>
        <translation>%1, зразок %2, готово</translation>
    </message>
    <message>
        <source>%1, modello %2</source>
        <translation>%1, зразок %2</translation>
    </message>
    <message>
        <source>Chi sei?</source>
        <translation>Хто ти?</translation>
    </message>
    <message>
        <source>Cambia bambino</source>
        <extracomment>The board menu&apos;s entry that gives the machine to another child of the class list.</extracomment>
        <translation>Змінити дитину</translation>
    </message>
    <message>
        <source>Voce</source>
        <extracomment>The board menu&apos;s check item that switches the voice on and off.</extracomment>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Suoni</source>
        <extracomment>The board menu&apos;s check item that switches the sounds on and off.</extracomment>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Avanza senza disegnare</source>
        <extracomment>Said aloud when the child points at the button f (forward without drawing).</extracomment>
        <translation>Іде вперед і не малює</translation>
    </message>
    <message>
        <source>Cancella la linea</source>
        <extracomment>Said aloud when the child points at the button C.</extracomment>
        <translation>Стирає лінію</translation>
    </message>
    <message>
        <source>Gira</source>
        <extracomment>Said aloud when the child points at RUOTA (turn).</extracomment>
        <translation>Повертає</translation>
    </message>
    <message>
        <source>Scegli da che parte girare: più a sinistra, meno a destra</source>
        <extracomment>Said aloud when the child points at the list that holds + and -.</extracomment>
        <translation>Вибери, куди повернути: плюс ліворуч, мінус праворуч</translation>
    </message>
    <message>
        <source>Vai: la tartaruga esegue il codice</source>
        <extracomment>Said aloud when the child points at VAI (go).</extracomment>
        <translation>Вперед: черепаха виконує код</translation>
    </message>
    <message>
        <source>Cancella il codice, il disegno resta</source>
        <extracomment>Said aloud when the child points at CANCELLA IL CODICE.</extracomment>
        <translation>Стирає код, малюнок лишається</translation>
    </message>
    <message>
        <source>Qui c&apos;è il codice</source>
        <extracomment>Said aloud when the child points at the code box.</extracomment>
        <translation>Тут код</translation>
    </message>
    <message>
        <source>Fine: chiudi il programma</source>
        <extracomment>Said aloud when the child points at FINE (end).</extracomment>
        <translation>Кінець: закриває програму</translation>
    </message>
    <message>
        <source>Disegna da solo</source>
        <extracomment>Said aloud when the child points at DISEGNO DA SOLO.</extracomment>
        <translation>Малюй сам</translation>
    </message>
    <message>
        <source>Torna ai modelli</source>
        <extracomment>Said aloud when the child points at INDIETRO (back to the models).</extracomment>
        <translation>Назад до зразків</translation>
    </message>
    <message>
        <source>Per avere un modello, clicca qui</source>
        <extracomment>Said aloud when the child points at CLICCA QUI.</extracomment>
        <translation>Щоб отримати зразок, натисни тут</translation>
    </message>
    <message>
        <source>Aiuto: la tartaruga disegna il modello un passo alla volta</source>
        <extracomment>Said aloud when the child points at HELP.</extracomment>
        <translation>Допомога: черепаха малює зразок крок за кроком</translation>
    </message>
    <message>
        <source>Più veloce</source>
        <extracomment>Said aloud when the child points at the speed button +.</extracomment>
        <translation>Швидше</translation>
    </message>
    <message>
        <source>Più lento</source>
        <extracomment>Said aloud when the child points at the speed button -.</extracomment>
        <translation>Повільніше</translation>
    </message>
    <message>
        <source>Ferma il disegno</source>
        <extracomment>Said aloud when the child points at STOP.</extracomment>
        <translation>Зупиняє малювання</translation>
    </message>
    <message>
        <source>Aggiorna: la lavagna torna pulita</source>
        <extracomment>Said aloud when the child points at AGGIORNA.</extracomment>
        <translation>Оновити: дошка знову чиста</translation>
    </message>
    <message>
        <source>Griglia: disegna i quadretti</source>
        <extracomment>Said aloud when the child points at GRIGLIA.</extracomment>
        <translation>Сітка: малює клітинки</translation>
    </message>
    <message>
        <source>Scegli quanto sono grandi i quadretti</source>
        <extracomment>Said aloud when the child points at the list of the squares&apos; sizes.</extracomment>
        <translation>Вибери, які великі клітинки</translation>
    </message>
    <message>
        <source>Fatto</source>
        <extracomment>Said aloud when VAI or CLICCA QUI has run all its commands (done).</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Bravo!</source>
        <extracomment>Said aloud when the child&apos;s drawing matches the model.</extracomment>
        <translation>Молодець!</translation>
    </message>
    <message>
        <source>annulla</source>
        <extracomment>The word a voice says when a command is taken back (undo).</extracomment>
        <translation>скасувати</translation>
    </message>
    <message>
        <source>rifai</source>
        <extracomment>The word a voice says when a command taken back is done again (redo).</extracomment>
        <translation>повторити</translation>
    </message>
    <message>
        <source>Modello %1: %2</source>
        <extracomment>Said aloud when a model is shown: its number and its name.</extracomment>
        <translation>Зразок %1: %2</translation>
    </message>
    <message>
        <source>Ciao! Premi CLICCA QUI per avere un modello.</source>
        <extracomment>Said aloud at start on the model page; CLICCA QUI is the button&apos;s caption.</extracomment>
        <translation>Привіт! Щоб отримати зразок, тисни кнопку НАТИСНИ ТУТ.</translation>
    </message>
    <message>
        <source>Ciao! Scegli la griglia e disegna.</source>
        <extracomment>Said aloud at start on the free drawing page.</extracomment>
        <translation>Привіт! Вибери сітку й малюй.</translation>
    </message>
    <message>
        <source>Nessuna voce installata</source>
        <extracomment>Tool tip of the greyed menu entry &quot;Voce&quot;: no speech engine on this computer.</extracomment>
        <translation>Голос не встановлено</translation>
    </message>
    <message>
        <source>Nessuna voce in questa lingua</source>
        <extracomment>Tool tip of the greyed menu entry &quot;Voce&quot;: the speech engine has no voice for the language shown.</extracomment>
        <translation>Немає голосу цією мовою</translation>
    </message>
    <message>
        <source>Esci da Guscino…</source>
        <extracomment>The whiteboard menu's last entry, for the teacher: it asks to hold &quot;Esci&quot;.</extracomment>
        <translation>Вийти з Guscino…</translation>
    </message>
    <message>
        <source>Per uscire da Guscino, tieni premuto «Esci» per tre secondi.</source>
        <translation>Щоб вийти з Guscino, утримуй «Вийти» три секунди.</translation>
    </message>
    <message>
        <source>Esci</source>
        <extracomment>The button of &quot;Esci da Guscino…&quot; that ends the program when held down.</extracomment>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Resta</source>
        <translation>Залишитися</translation>
    </message>
    <message>
        <source>menu di Guscino</source>
        <translation>меню Guscino</translation>
    </message>
    <message>
        <source>Per uscire: tieni premuti Ctrl+Alt+Q per un secondo, oppure tocca ☰ e poi «Esci da Guscino…».</source>
        <translation>Щоб вийти: утримуй Ctrl+Alt+Q одну секунду або торкнися ☰, а потім «Вийти з Guscino…».</translation>
    </message>
</context>
<context>
    <name>Modelli</name>
    <message>
        <source>Il quadrato</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>La valle</source>
        <translation>Долина</translation>
    </message>
    <message>
        <source>Il rettangolo</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>La scaletta</source>
        <translation>Драбинка</translation>
    </message>
    <message>
        <source>I trattini</source>
        <translation>Рисочки</translation>
    </message>
    <message>
        <source>La valle a gradini</source>
        <translation>Долина зі сходинками</translation>
    </message>
    <message>
        <source>La croce</source>
        <translation>Хрестик</translation>
    </message>
    <message>
        <source>Il rombo</source>
        <translation>Ромб</translation>
    </message>
    <message>
        <source>La buca</source>
        <translation>Ямка</translation>
    </message>
    <message>
        <source>Due quadrati</source>
        <translation>Два квадрати</translation>
    </message>
    <message>
        <source>Le cornici</source>
        <translation>Рамки</translation>
    </message>
    <message>
        <source>Due quadretti</source>
        <translation>Дві клітинки</translation>
    </message>
    <message>
        <source>Quattro quadretti</source>
        <translation>Чотири клітинки</translation>
    </message>
    <message>
        <source>Il gancio</source>
        <translation>Гачок</translation>
    </message>
    <message>
        <source>La chiocciola</source>
        <translation>Равлик</translation>
    </message>
    <message>
        <source>La spirale</source>
        <translation>Спіраль</translation>
    </message>
    <message>
        <source>Il labirinto</source>
        <translation>Лабіринт</translation>
    </message>
    <message>
        <source>La chiave</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>L&apos;aeroplano</source>
        <translation>Літак</translation>
    </message>
    <message>
        <source>Il pesce</source>
        <translation>Рибка</translation>
    </message>
    <message>
        <source>Il robot</source>
        <translation>Робот</translation>
    </message>
    <message>
        <source>Il camion</source>
        <translation>Вантажівка</translation>
    </message>
    <message>
        <source>Il dinosauro</source>
        <translation>Динозавр</translation>
    </message>
    <message>
        <source>Il coccodrillo</source>
        <translation>Крокодил</translation>
    </message>
    <message>
        <source>Il coccodrillo con i denti</source>
        <translation>Крокодил із зубами</translation>
    </message>
</context>
</TS>
