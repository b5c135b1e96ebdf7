<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
<context>
    <name>Guscino</name>
    <message>
        <source>apre la pagina delle informazioni</source>
        <translation>ouvre la page d&apos;informations</translation>
    </message>
    <message>
        <source>tartaruga verso l&apos;alto</source>
        <translation>tortue vers le haut</translation>
    </message>
    <message>
        <source>tartaruga verso il basso</source>
        <translation>tortue vers le bas</translation>
    </message>
    <message>
        <source>tartaruga verso destra</source>
        <translation>tortue vers la droite</translation>
    </message>
    <message>
        <source>tartaruga verso sinistra</source>
        <translation>tortue vers la gauche</translation>
    </message>
    <message>
        <source>Bravo! Il disegno è uguale al modello</source>
        <translation>Bravo ! Le dessin est pareil au modèle</translation>
    </message>
    <message>
        <source>BRAVO!</source>
        <extracomment>Painted big on the lower board when the copy matches the model, inside a ring of stars.</extracomment>
        <translation>BRAVO !</translation>
    </message>
    <message>
        <source>Esegui passo passo</source>
        <translation>Lancer pas à pas</translation>
    </message>
    <message>
        <source>Disegna da solo - di %1</source>
        <extracomment>The free page&apos;s title, printed too; %1 is the credit, a name.</extracomment>
        <translation>Dessine tout seul - par %1</translation>
    </message>
    <message>
        <source>lavagna</source>
        <translation>tableau</translation>
    </message>
    <message>
        <source>PER INIZIARE</source>
        <translation>POUR COMMENCER</translation>
    </message>
    <message>
        <source>PRIMA SCEGLI IL LATO</source>
        <extracomment>&quot;lato&quot; is the size of the squares, chosen in the box beside it.</extracomment>
        <translation>CHOISIS LA TAILLE</translation>
    </message>
    <message>
        <source>lato dei quadretti</source>
        <translation>taille des carreaux</translation>
    </message>
    <message>
        <source>POI PREMI</source>
        <extracomment>Stands left of the button it points to; the room is as small as the Italian words.</extracomment>
        <translation>ET APPUIE</translation>
    </message>
    <message>
        <source> GRIGLIA</source>
        <extracomment>The grid button, which draws the squares afresh; the blank before it belongs to the caption. Other texts name this caption.</extracomment>
        <translation> GRILLE</translation>
    </message>
    <message>
        <source>Disegna i quadretti sulla lavagna</source>
        <translation>Dessine les carreaux sur le tableau</translation>
    </message>
    <message>
        <source>PER DISEGNARE</source>
        <translation>POUR DESSINER</translation>
    </message>
    <message>
        <source>Hai fatto pasticci e non riesci a cancellare?</source>
        <translation>Tu as fait des gribouillis ?</translation>
    </message>
    <message>
        <source>Clicca di nuovo su GRIGLIA: potrai iniziare il disegno daccapo</source>
        <translation>Clique encore sur GRILLE : tu pourras tout recommencer</translation>
    </message>
    <message>
        <source>Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale e quindi premere il pulsante VAI </source>
        <translation>Ici le code se forme pendant que tu dessines, ou tu peux écrire ton propre code puis appuyer sur le bouton VAS-Y </translation>
    </message>
    <message>
        <source>Esegue il codice scritto nell&apos;area di testo</source>
        <translation>Lance le code écrit dans la case de texte</translation>
    </message>
    <message>
        <source>Cancella il codice senza cancellare il disegno</source>
        <translation>Efface le code mais pas le dessin</translation>
    </message>
    <message>
        <source>INDIETRO</source>
        <extracomment>Back to the model page.</extracomment>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>Torni alla pagina con i modelli</source>
        <translation>Retour à la page des modèles</translation>
    </message>
    <message>
        <source>cornice</source>
        <extracomment>Screen reader&apos;s name of the green frame around the commands.</extracomment>
        <translation>cadre</translation>
    </message>
    <message>
        <source>Guscino fa quello che comandi tu! - di %1</source>
        <extracomment>The model page&apos;s title, printed too; %1 is the credit, a name. &quot;Guscino&quot; is the program&apos;s name.</extracomment>
        <translation>Guscino fait ce que tu lui dis ! - par %1</translation>
    </message>
    <message>
        <source>PER AVERE UN MODELLO</source>
        <translation>POUR AVOIR UN MODÈLE</translation>
    </message>
    <message>
        <source>CLICCA QUI</source>
        <extracomment>Draws the next model on the upper board.</extracomment>
        <translation>CLIQUE ICI</translation>
    </message>
    <message>
        <source>Crea un modello nella lavagna in alto</source>
        <translation>Crée un modèle sur le tableau du haut</translation>
    </message>
    <message>
        <source>lavagna del modello</source>
        <translation>tableau du modèle</translation>
    </message>
    <message>
        <source>PER RUOTARE</source>
        <translation>POUR TOURNER</translation>
    </message>
    <message>
        <source>VARIA LA VELOCITA&apos;</source>
        <extracomment>Over the speed buttons + (faster) and - (slower).</extracomment>
        <translation>CHANGE LA VITESSE</translation>
    </message>
    <message>
        <source>HELP</source>
        <extracomment>Replays the model step by step; the Italian page uses the English word. Keep it short.</extracomment>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>Disegna il modello passo per passo</source>
        <translation>Dessine le modèle pas à pas</translation>
    </message>
    <message>
        <source>Aumenta la velocità</source>
        <extracomment>Tool tip of the speed button &quot;+&quot;: here + means faster, not a turn.</extracomment>
        <translation>Plus vite</translation>
    </message>
    <message>
        <source>più veloce</source>
        <extracomment>Screen reader&apos;s name of the speed button &quot;+&quot;; it must sound different from the slower one.</extracomment>
        <translation>plus vite</translation>
    </message>
    <message>
        <source>Diminuisci la velocità</source>
        <extracomment>Tool tip of the speed button &quot;-&quot;: here - means slower, not a turn.</extracomment>
        <translation>Moins vite</translation>
    </message>
    <message>
        <source>più lento</source>
        <extracomment>Screen reader&apos;s name of the speed button &quot;-&quot;.</extracomment>
        <translation>moins vite</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Ends the step-by-step replay of the model.</extracomment>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Blocca il disegno automatico</source>
        <translation>Arrête le dessin tout seul</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <extracomment>Clears the lower board and keeps the code, so that VAI draws it again.</extracomment>
        <translation>NETTOIE</translation>
    </message>
    <message>
        <source>Cancella il disegno e lascia il codice; se premi il tasto VAI il disegno si riforma da solo</source>
        <translation>Efface le dessin et garde le code ; si tu appuies sur VAS-Y le dessin revient tout seul</translation>
    </message>
    <message>
        <source>Cancella il disegno: puoi ricominciare</source>
        <extracomment>Tool tip of AGGIORNA when the code box and VAI are hidden (the first lesson levels).</extracomment>
        <translation>Efface le dessin : tu peux recommencer</translation>
    </message>
    <message>
        <source>lavagna della tartaruga</source>
        <translation>tableau de la tortue</translation>
    </message>
    <message>
        <source>Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale. Se premi il pulsante VAI la tartaruga esegue </source>
        <translation>Ici le code se forme pendant que tu dessines, ou tu peux écrire ton propre code. Si tu appuies sur VAS-Y la tortue le fait </translation>
    </message>
    <message>
        <source>Questa è la casella di testo dove si forma il codice</source>
        <translation>C&apos;est la case de texte où le code se forme</translation>
    </message>
    <message>
        <source>La tartaruga esegue tutto il codice scritto nell&apos;area di testo: prova a fare una cornicetta!</source>
        <translation>La tortue fait tout le code écrit dans la case de texte : essaie de faire un petit cadre !</translation>
    </message>
    <message>
        <source>Cancella l&apos;area di testo ma lscia il disegno</source>
        <extracomment>&quot;lscia&quot; is a slip for &quot;lascia&quot; (keeps).</extracomment>
        <translation>Efface la case de texte mais garde le dessin</translation>
    </message>
    <message>
        <source>DISEGNO DA SOLO</source>
        <extracomment>Opens the free drawing page: &quot;I draw by myself&quot;.</extracomment>
        <translation>JE DESSINE TOUT SEUL</translation>
    </message>
    <message>
        <source>Apre una nuova pagina dove puoi disegnare da solo</source>
        <translation>Ouvre une nouvelle page où tu peux dessiner tout seul</translation>
    </message>
    <message>
        <source>PRIMA SCEGLI IL VERSO DI ROTAZIONE</source>
        <translation>CHOISIS LE SENS POUR TOURNER</translation>
    </message>
    <message>
        <source>verso di rotazione</source>
        <extracomment>Screen reader&apos;s name of the selector of the turning sign; its items + and - stay as they are.</extracomment>
        <translation>sens pour tourner</translation>
    </message>
    <message>
        <source>rotazione in senso orario</source>
        <translation>tourne dans le sens des aiguilles d&apos;une montre</translation>
    </message>
    <message>
        <source>rotazione in senso antiorario</source>
        <translation>tourne dans le sens inverse des aiguilles d&apos;une montre</translation>
    </message>
    <message>
        <source>RUOTA</source>
        <translation>TOURNE</translation>
    </message>
    <message>
        <source>La tartaruga ruota</source>
        <translation>La tortue tourne</translation>
    </message>
    <message>
        <source>Avanza e disegna</source>
        <extracomment>Said aloud when the child points at the button F.</extracomment>
        <translation>Avance et dessine</translation>
    </message>
    <message>
        <source>F, avanza e disegna</source>
        <extracomment>Screen reader&apos;s name of the button F; the letter stays.</extracomment>
        <translation>F, avance et dessine</translation>
    </message>
    <message>
        <source>AVANZA E DISEGNA</source>
        <translation>AVANCE ET DESSINE</translation>
    </message>
    <message>
        <source>Avanza senza lasciare traccia</source>
        <translation>Avance sans laisser de trait</translation>
    </message>
    <message>
        <source>f piccola, avanza senza traccia</source>
        <extracomment>Screen reader&apos;s name of the button f: &quot;small f&quot; tells it from F, which sounds the same.</extracomment>
        <translation>petit f, avance sans trait</translation>
    </message>
    <message>
        <source>AVANZA SENZA TRACCIA</source>
        <translation>AVANCE SANS TRAIT</translation>
    </message>
    <message>
        <source>Cancella </source>
        <extracomment>Tool tip of the button C.</extracomment>
        <translation>Efface </translation>
    </message>
    <message>
        <source>C, cancella la linea</source>
        <extracomment>Screen reader&apos;s name of the button C; the letter stays.</extracomment>
        <translation>C, efface le trait</translation>
    </message>
    <message>
        <source>CANCELLA LA LINEA</source>
        <translation>EFFACE LE TRAIT</translation>
    </message>
    <message>
        <source>codice</source>
        <extracomment>Screen reader&apos;s name of the code box.</extracomment>
        <translation>code</translation>
    </message>
    <message>
        <source>VAI</source>
        <extracomment>Runs the code box; other texts name this caption.</extracomment>
        <translation>VAS-Y</translation>
    </message>
    <message>
        <source>CANCELLA IL CODICE</source>
        <translation>EFFACE LE CODE</translation>
    </message>
    <message>
        <source>FINE</source>
        <extracomment>Ends the program.</extracomment>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Esci dal programma</source>
        <extracomment>&quot;programma&quot; here is this software, not the child&apos;s program of letters.</extracomment>
        <translation>Quitte Guscino</translation>
    </message>
    <message>
        <source>Tutte le informazioni su LENTOPOLI, il mondo delle tartarughe matematiche!</source>
        <translation>Tout sur LENTOPOLI, le monde des tortues mathématiques !</translation>
    </message>
    <message>
        <source>tartaruga</source>
        <translation>tortue</translation>
    </message>
    <message>
        <source>verso l&apos;alto</source>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>verso il basso</source>
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>verso destra</source>
        <translation>vers la droite</translation>
    </message>
    <message>
        <source>verso sinistra</source>
        <translation>vers la gauche</translation>
    </message>
    <message>
        <source>tartaruga in x %1, y %2, %3; tratti disegnati: %4</source>
        <extracomment>Screen reader&apos;s description of a board; %3 is one of the four headings.</extracomment>
        <translation>tortue en x %1, y %2, %3 ; traits dessinés : %4</translation>
    </message>
    <message>
        <source>menu della lavagna</source>
        <translation>menu du tableau</translation>
    </message>
    <message>
        <source>Annulla</source>
        <extracomment>Takes back the last command (undo).</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation type="vanished">Refaire</translation>
    </message>
    <message>
        <source>Salva il disegno…</source>
        <translation>Enregistrer le dessin…</translation>
    </message>
    <message>
        <source>Apri un disegno…</source>
        <translation>Ouvrir un dessin…</translation>
    </message>
    <message>
        <source>Stampa…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>disegno-%1.png</source>
        <extracomment>The proposed name of a saved drawing; %1 is the date and time in digits.</extracomment>
        <translation>dessin-%1.png</translation>
    </message>
    <message>
        <source>Il disco è pieno: il disegno non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation>Le disque est plein : le dessin ne peut pas être enregistré. Libère de la place ou choisis un autre dossier.</translation>
    </message>
    <message>
        <source>Il disegno non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation>Le dessin ne peut pas être enregistré ici : choisis un autre dossier.</translation>
    </message>
    <message>
        <source>Il disco è pieno: il PDF non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation>Le disque est plein : le PDF ne peut pas être enregistré. Libère de la place ou choisis un autre dossier.</translation>
    </message>
    <message>
        <source>Il PDF non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation>Le PDF ne peut pas être enregistré ici : choisis un autre dossier.</translation>
    </message>
    <message>
        <source>Il disegno non si può stampare.</source>
        <translation>Le dessin ne peut pas être imprimé.</translation>
    </message>
    <message>
        <source>Salva il disegno</source>
        <translation>Enregistrer le dessin</translation>
    </message>
    <message>
        <source>Disegni (*.png)</source>
        <translation>Dessins (*.png)</translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: scegline uno più corto.</source>
        <translation>Le nom est trop long : choisis-en un plus court.</translation>
    </message>
    <message>
        <source>%1 esiste già.
Vuoi sostituirlo?</source>
        <translation>%1 existe déjà.
Veux-tu le remplacer ?</translation>
    </message>
    <message>
        <source>Apri un disegno</source>
        <translation>Ouvrir un dessin</translation>
    </message>
    <message>
        <source>Questo file non è un disegno di Guscino, o è rovinato.</source>
        <translation>Ce fichier n&apos;est pas un dessin de Guscino, ou il est abîmé.</translation>
    </message>
    <message>
        <source>si può inserire solo + o -</source>
        <extracomment>RUOTA&apos;s message: + and - are the turning signs, the same in every language.</extracomment>
        <translation>tu peux mettre seulement + ou -</translation>
    </message>
    <message>
        <source>il lato può essere solo un numero da 1 a %1</source>
        <extracomment>GRIGLIA&apos;s message; &quot;lato&quot; is the size of the squares, %1 the largest size.</extracomment>
        <translation>la taille peut être seulement un nombre de 1 à %1</translation>
    </message>
    <message>
        <source>modello %1 di %2, %3</source>
        <translation>modèle %1 sur %2, %3</translation>
    </message>
    <message>
        <source>, fatto</source>
        <extracomment>Added to a model&apos;s spoken entry when the child has already copied it well.</extracomment>
        <translation>, réussi</translation>
    </message>
    <message>
        <source>Scegli il modello</source>
        <translation>Choisis le modèle</translation>
    </message>
    <message>
        <source>Scegli il modello da copiare:</source>
        <translation>Choisis le modèle à copier :</translation>
    </message>
    <message>
        <source>modelli</source>
        <extracomment>Screen reader&apos;s name of the list of models.</extracomment>
        <translation>modèles</translation>
    </message>
    <message>
        <source>File saltati, e perché:</source>
        <translation>Fichiers laissés de côté, et pourquoi :</translation>
    </message>
    <message>
        <source>file saltati</source>
        <translation>fichiers laissés de côté</translation>
    </message>
    <message>
        <source>Salva come modello</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>nome del modello</source>
        <translation>nom du modèle</translation>
    </message>
    <message>
        <source>cartella del modello</source>
        <translation>dossier du modèle</translation>
    </message>
    <message>
        <source>&amp;Nome del modello:</source>
        <translation>&amp;Nom du modèle :</translation>
    </message>
    <message>
        <source>&amp;Cartella:</source>
        <translation>&amp;Dossier :</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Annulla</source>
        <comment>a dialog&apos;s button that closes it and does nothing; not undo</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Scrivi il nome del modello.</source>
        <translation>Écris le nom du modèle.</translation>
    </message>
    <message>
        <source>Scrivi la cartella con tutto il percorso, per esempio %1.</source>
        <translation>Écris le dossier avec tout le chemin, par exemple %1.</translation>
    </message>
    <message>
        <source>Il modello non si può salvare qui: scegli un&apos;altra cartella.</source>
        <translation>Le modèle ne peut pas être enregistré ici : choisis un autre dossier.</translation>
    </message>
    <message>
        <source>Un modello di nome %1 c&apos;è già.
Vuoi sostituirlo?</source>
        <translation>Un modèle nommé %1 existe déjà.
Veux-tu le remplacer ?</translation>
    </message>
    <message>
        <source>Questo nome non va bene per un modello: usa al massimo %1 lettere, senza segni speciali.</source>
        <translation>Ce nom ne va pas pour un modèle : mets au plus %1 lettres, sans signes spéciaux.</translation>
    </message>
    <message>
        <source>Il disco è pieno: il modello non si può salvare. Libera spazio o scegli un&apos;altra cartella.</source>
        <translation>Le disque est plein : le modèle ne peut pas être enregistré. Libère de la place ou choisis un autre dossier.</translation>
    </message>
    <message>
        <source>Scegli il modello…</source>
        <translation>Choisir le modèle…</translation>
    </message>
    <message>
        <source>menu della lavagna del modello</source>
        <translation>menu du tableau du modèle</translation>
    </message>
    <message>
        <source>Salva come modello…</source>
        <translation>Enregistrer comme modèle…</translation>
    </message>
    <message>
        <source>Modello %1 di %2: %3</source>
        <translation>Modèle %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>Modello fuori dal catalogo: %1</source>
        <translation>Modèle hors de la liste : %1</translation>
    </message>
    <message>
        <source>Lingua</source>
        <extracomment>The board menu&apos;s entry that lists the languages, each in its own name.</extracomment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Il programma ripete troppe volte: al massimo un milione di comandi.</source>
        <translation>Le programme répète trop de fois : un million de commandes au plus.</translation>
    </message>
    <message>
        <source>il file non si può leggere</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>non è un file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>il file è troppo grande (al massimo 64 KiB)</source>
        <translation>le fichier est trop gros (64 Kio au plus)</translation>
    </message>
    <message>
        <source>il file contiene caratteri nulli: non è un testo</source>
        <translation>le fichier contient des caractères nuls : ce n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>il file non è un testo UTF-8</source>
        <translation>le fichier n&apos;est pas un texte UTF-8</translation>
    </message>
    <message>
        <source>la prima riga non è «guscino-modello 1»</source>
        <translation>la première ligne n&apos;est pas « guscino-modello 1 »</translation>
    </message>
    <message>
        <source>il file è per una versione più nuova di Guscino (formato %1)</source>
        <translation>le fichier est pour une version plus récente de Guscino (format %1)</translation>
    </message>
    <message>
        <source>la riga %1 non è della forma «chiave: valore»</source>
        <translation>la ligne %1 n&apos;est pas de la forme « chiave: valore »</translation>
    </message>
    <message>
        <source>una riga non è della forma «chiave: valore»</source>
        <translation>une ligne n&apos;est pas de la forme « chiave: valore »</translation>
    </message>
    <message>
        <source>«%1» compare due volte</source>
        <translation>« %1 » est là deux fois</translation>
    </message>
    <message>
        <source>il nome è troppo lungo (%1 caratteri, al massimo 60)</source>
        <translation>le nom est trop long (%1 caractères, 60 au plus)</translation>
    </message>
    <message>
        <source>il nome contiene caratteri di controllo</source>
        <translation>le nom contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>manca il codice («codice: …»)</source>
        <translation>il manque le code (« codice: … »)</translation>
    </message>
    <message>
        <source>il codice usa C: un modello non può usare C</source>
        <translation>le code utilise C : un modèle ne peut pas utiliser C</translation>
    </message>
    <message>
        <source>il codice è troppo lungo (%1 comandi, al massimo 4096)</source>
        <translation>le code est trop long (%1 commandes, 4096 au plus)</translation>
    </message>
    <message>
        <source>ci sono troppi modelli: ne valgono al massimo 1000</source>
        <translation>il y a trop de modèles : 1000 au plus comptent</translation>
    </message>
    <message>
        <source>il codice non disegna niente</source>
        <translation>le code ne dessine rien</translation>
    </message>
    <message>
        <source>il disegno esce dalla lavagna: le linee vanno al massimo 42 passi a destra e 18 in giù dalla partenza, mai a sinistra o più in su</source>
        <translation>le dessin sort du tableau : les traits vont au plus 42 pas à droite et 18 vers le bas depuis le départ, jamais à gauche ni plus haut</translation>
    </message>
    <message>
        <source>riga %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>Un modello non può usare C: togli dal programma le correzioni e riprova.</source>
        <translation>Un modèle ne peut pas utiliser C : enlève les corrections du programme et réessaie.</translation>
    </message>
    <message>
        <source>Il programma non disegna niente: un modello ha bisogno di almeno una F.</source>
        <translation>Le programme ne dessine rien : un modèle a besoin d&apos;au moins un F.</translation>
    </message>
    <message>
        <source>Il disegno esce dalla lavagna del modello: fallo più piccolo e riprova.</source>
        <translation>Le dessin sort du tableau du modèle : fais-le plus petit et réessaie.</translation>
    </message>
    <message>
        <source>Il programma è troppo lungo per un modello: al massimo %1 comandi.</source>
        <translation>Le programme est trop long pour un modèle : %1 commandes au plus.</translation>
    </message>
    <message>
        <source>Questo programma non può diventare un modello.</source>
        <translation>Ce programme ne peut pas devenir un modèle.</translation>
    </message>
    <message>
        <source>Questo disegno è stato fatto con una versione più nuova di Guscino.</source>
        <translation>Ce dessin a été fait avec une version plus récente de Guscino.</translation>
    </message>
    <message>
        <source>Aspetta che il disegno finisca, poi riprova.</source>
        <translation>Attends que le dessin soit fini, puis réessaie.</translation>
    </message>
    <message>
        <source>Riprendi l&apos;ultimo disegno</source>
        <extracomment>Opens again the work this page had when the program last ended.</extracomment>
        <translation>Reprendre le dernier dessin</translation>
    </message>
    <message>
        <source>Finestra più grande</source>
        <translation>Fenêtre plus grande</translation>
    </message>
    <message>
        <source>Finestra più piccola</source>
        <translation>Fenêtre plus petite</translation>
    </message>
    <message>
        <source>Rifai</source>
        <extracomment>Does again the command just taken back (redo).</extracomment>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>modello %1 di %2</source>
        <extracomment>What a screen reader says of the model board: model 3 of 25.</extracomment>
        <translation>modèle %1 sur %2</translation>
    </message>
    <message>
        <source>modello fuori dal catalogo: %1</source>
        <extracomment>What a screen reader says of the model board when its model is in no file now.</extracomment>
        <translation>modèle hors de la liste : %1</translation>
    </message>
    <message>
        <source>non si può leggere: ignorato</source>
        <translation>illisible : ignoré</translation>
    </message>
    <message>
        <source>non è un file normale: ignorato</source>
        <translation>pas un fichier normal : ignoré</translation>
    </message>
    <message>
        <source>è più grande di %1 KiB: ignorato</source>
        <translation>plus grand que %1 Kio : ignoré</translation>
    </message>
    <message>
        <source>non è testo UTF-8: ignorata</source>
        <translation>pas du texte UTF-8 : ignorée</translation>
    </message>
    <message>
        <source>riga senza «=»: ignorata</source>
        <translation>ligne sans « = » : ignorée</translation>
    </message>
    <message>
        <source>chiave sconosciuta «%1»: ignorata</source>
        <translation>clé inconnue « %1 » : ignorée</translation>
    </message>
    <message>
        <source>«%1» vale solo nei file di sistema: ignorata</source>
        <translation>« %1 » ne vaut que dans les fichiers du système : ignorée</translation>
    </message>
    <message>
        <source>«%1» è bloccata dall&apos;amministratore: ignorata</source>
        <translation>« %1 » est bloquée par l’administrateur : ignorée</translation>
    </message>
    <message>
        <source>in «bloccate», «%1» non è una chiave: non bloccata</source>
        <translation>dans « bloccate », « %1 » n’est pas une clé : non bloquée</translation>
    </message>
    <message>
        <source>valore non valido per «%1»: «%2»: ignorato</source>
        <translation>valeur non valable pour « %1 » : « %2 » : ignorée</translation>
    </message>
    <message>
        <source>«%1» c&apos;è di nuovo alla riga %2: ignorata</source>
        <translation>« %1 » revient à la ligne %2 : ignorée</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>Uso: guscino-impostazioni [--aiuto]

Legge i file delle impostazioni di Guscino come li legge il programma all&apos;avvio, e dice
per ogni chiave il valore che vale e da quale file e riga viene (o «predefinito»), le
chiavi bloccate e ogni riga ignorata con il perché.
Esce con 0 se nessuna riga è stata ignorata, con 1 altrimenti (una riga dell&apos;utente per
una chiave bloccata non conta).
</source>
        <translation>Usage : guscino-impostazioni [--aiuto]

Lit les fichiers de réglages de Guscino comme le programme les lit au démarrage, et dit
pour chaque clé la valeur retenue et de quel fichier et quelle ligne elle vient (ou « par défaut »),
les clés bloquées et chaque ligne ignorée, avec la raison.
Sort avec 0 si aucune ligne n’a été ignorée, avec 1 sinon (une ligne de l’utilisateur pour
une clé bloquée ne compte pas).
</translation>
    </message>
    <message>
        <source>guscino-impostazioni: opzione sconosciuta: %1
</source>
        <translation>guscino-impostazioni : option inconnue : %1
</translation>
    </message>
    <message>
        <source>File letti, ognuno sopra quelli prima:</source>
        <translation>Fichiers lus, chacun au-dessus des précédents :</translation>
    </message>
    <message>
        <source>Valori:</source>
        <translation>Valeurs :</translation>
    </message>
    <message>
        <source>Chiavi bloccate:</source>
        <translation>Clés bloquées :</translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Righe ignorate:</source>
        <translation>Lignes ignorées :</translation>
    </message>
    <message>
        <source>bloccata</source>
        <extracomment>Marks a user&apos;s line that sets a key the administrator locked: no mistake.</extracomment>
        <translation>bloquée</translation>
    </message>
    <message>
        <source>Il programma è troppo lungo: al massimo 4.194.304 lettere.</source>
        <translation>Le programme est trop long : 4 194 304 lettres au plus.</translation>
    </message>
    <message>
        <source>Il programma è troppo lungo per essere salvato.</source>
        <translation>Le programme est trop long pour être enregistré.</translation>
    </message>
    <message>
        <source>«guscino-modello 2»: il codice può avere solo F, f, +, -, cifre e parentesi.</source>
        <translation>« guscino-modello 2 » : le code peut avoir seulement F, f, +, -, des chiffres et des parenthèses.</translation>
    </message>
    <message>
        <source>«guscino-modello 1»: il codice può avere solo F, f, + e -.</source>
        <translation>« guscino-modello 1 » : le code peut avoir seulement F, f, + et -.</translation>
    </message>
    <message>
        <source>il codice contiene uno spazio. %1</source>
        <extracomment>%1 is what a model file of its version may hold, a whole sentence.</extracomment>
        <translation>le code contient un espace. %1</translation>
    </message>
    <message>
        <source>il codice contiene «%1». %2</source>
        <extracomment>%1 is the character found, %2 what a model file of its version may hold.</extracomment>
        <translation>le code contient « %1 ». %2</translation>
    </message>
    <message>
        <source>Un modello non può andare sopra o a sinistra del punto di partenza.</source>
        <translation>Un modèle ne peut pas aller au-dessus ni à gauche du point de départ.</translation>
    </message>
    <message>
        <source>Disegni di prima</source>
        <extracomment>The board menu&apos;s entry that lists the page&apos;s earlier kept works by day and time.</extracomment>
        <translation>Dessins d&apos;avant</translation>
    </message>
    <message>
        <source>avanti</source>
        <extracomment>The word a voice says when the turtle goes one square forward, drawing (command F).</extracomment>
        <translation>avance</translation>
    </message>
    <message>
        <source>salto</source>
        <extracomment>The word a voice says when the turtle jumps one square forward without drawing (command f).</extracomment>
        <translation>saute</translation>
    </message>
    <message>
        <source>cancella</source>
        <extracomment>The word a voice says when the turtle erases one square forward (command C).</extracomment>
        <translation>efface</translation>
    </message>
    <message>
        <source>sinistra</source>
        <extracomment>The word a voice says when the turtle turns a quarter turn to its left (command +).</extracomment>
        <translation>gauche</translation>
    </message>
    <message>
        <source>destra</source>
        <extracomment>The word a voice says when the turtle turns a quarter turn to its right (command -).</extracomment>
        <translation>droite</translation>
    </message>
    <message>
        <source>Livello</source>
        <extracomment>The board menu&apos;s entry where the teacher chooses today&apos;s lesson: which commands the page shows.</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>1: F e RUOTA</source>
        <extracomment>Level 1 of the lesson: only F and the turns, no code box.</extracomment>
        <translation>1 : F et TOURNE</translation>
    </message>
    <message>
        <source>2: anche f e C</source>
        <extracomment>Level 2 of the lesson: f and C too; the letters stay as they are.</extracomment>
        <translation>2 : aussi f et C</translation>
    </message>
    <message>
        <source>3: tutto, con il codice</source>
        <extracomment>Level 3 of the lesson: the whole page, with the code box.</extracomment>
        <translation>3 : tout, avec le code</translation>
    </message>
    <message>
        <source>Stampa una scheda…</source>
        <extracomment>Prints the model shown with an empty grid below it, for the children to copy on paper.</extracomment>
        <translation>Imprimer une fiche…</translation>
    </message>
    <message>
        <source>Nome:</source>
        <extracomment>The start of a printed worksheet&apos;s line where the child writes their name.</extracomment>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>La classe</source>
        <extracomment>The board menu&apos;s entry that shows the stars of every child of the class.</extracomment>
        <translation>La classe</translation>
    </message>
    <message>
        <source>Una stella: il modello copiato senza HELP. In alto il numero del modello.</source>
        <extracomment>Above the class window&apos;s table: what a star in it means.</extracomment>
        <translation>Une étoile : le modèle copié sans HELP. En haut, le numéro du modèle.</translation>
    </message>
    <message>
        <source>le stelle della classe</source>
        <translation>les étoiles de la classe</translation>
    </message>
    <message>
        <source>%1, modello %2, fatto</source>
        <extracomment>What a screen reader says of a cell of the class window: a child and a model.</extracomment>
        <translation>%1, modèle %2, réussi</translation>
    </message>
    <message>
        <source>%1, modello %2</source>
        <translation>%1, modèle %2</translation>
    </message>
    <message>
        <source>Chi sei?</source>
        <translation>Qui es-tu ?</translation>
    </message>
    <message>
        <source>Cambia bambino</source>
        <extracomment>The board menu&apos;s entry that gives the machine to another child of the class list.</extracomment>
        <translation>Changer d&apos;enfant</translation>
    </message>
    <message>
        <source>Voce</source>
        <extracomment>The board menu&apos;s check item that switches the voice on and off.</extracomment>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Suoni</source>
        <extracomment>The board menu&apos;s check item that switches the sounds on and off.</extracomment>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Avanza senza disegnare</source>
        <extracomment>Said aloud when the child points at the button f (forward without drawing).</extracomment>
        <translation>Avance sans dessiner</translation>
    </message>
    <message>
        <source>Cancella la linea</source>
        <extracomment>Said aloud when the child points at the button C.</extracomment>
        <translation>Efface la ligne</translation>
    </message>
    <message>
        <source>Gira</source>
        <extracomment>Said aloud when the child points at RUOTA (turn).</extracomment>
        <translation>Tourne</translation>
    </message>
    <message>
        <source>Scegli da che parte girare: più a sinistra, meno a destra</source>
        <extracomment>Said aloud when the child points at the list that holds + and -.</extracomment>
        <translation>Choisis de quel côté tourner : plus à gauche, moins à droite</translation>
    </message>
    <message>
        <source>Vai: la tartaruga esegue il codice</source>
        <extracomment>Said aloud when the child points at VAI (go).</extracomment>
        <translation>Va : la tortue fait le code</translation>
    </message>
    <message>
        <source>Cancella il codice, il disegno resta</source>
        <extracomment>Said aloud when the child points at CANCELLA IL CODICE.</extracomment>
        <translation>Efface le code, le dessin reste</translation>
    </message>
    <message>
        <source>Qui c&apos;è il codice</source>
        <extracomment>Said aloud when the child points at the code box.</extracomment>
        <translation>Ici, il y a le code</translation>
    </message>
    <message>
        <source>Fine: chiudi il programma</source>
        <extracomment>Said aloud when the child points at FINE (end).</extracomment>
        <translation>Fin : ferme le programme</translation>
    </message>
    <message>
        <source>Disegna da solo</source>
        <extracomment>Said aloud when the child points at DISEGNO DA SOLO.</extracomment>
        <translation>Dessine tout seul</translation>
    </message>
    <message>
        <source>Torna ai modelli</source>
        <extracomment>Said aloud when the child points at INDIETRO (back to the models).</extracomment>
        <translation>Retour aux modèles</translation>
    </message>
    <message>
        <source>Per avere un modello, clicca qui</source>
        <extracomment>Said aloud when the child points at CLICCA QUI.</extracomment>
        <translation>Pour avoir un modèle, clique ici</translation>
    </message>
    <message>
        <source>Aiuto: la tartaruga disegna il modello un passo alla volta</source>
        <extracomment>Said aloud when the child points at HELP.</extracomment>
        <translation>Aide : la tortue dessine le modèle pas à pas</translation>
    </message>
    <message>
        <source>Più veloce</source>
        <extracomment>Said aloud when the child points at the speed button +.</extracomment>
        <translation>Plus vite</translation>
    </message>
    <message>
        <source>Più lento</source>
        <extracomment>Said aloud when the child points at the speed button -.</extracomment>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Ferma il disegno</source>
        <extracomment>Said aloud when the child points at STOP.</extracomment>
        <translation>Arrête le dessin</translation>
    </message>
    <message>
        <source>Aggiorna: la lavagna torna pulita</source>
        <extracomment>Said aloud when the child points at AGGIORNA.</extracomment>
        <translation>Actualise : le tableau redevient propre</translation>
    </message>
    <message>
        <source>Griglia: disegna i quadretti</source>
        <extracomment>Said aloud when the child points at GRIGLIA.</extracomment>
        <translation>Grille : dessine les carreaux</translation>
    </message>
    <message>
        <source>Scegli quanto sono grandi i quadretti</source>
        <extracomment>Said aloud when the child points at the list of the squares&apos; sizes.</extracomment>
        <translation>Choisis la taille des carreaux</translation>
    </message>
    <message>
        <source>Fatto</source>
        <extracomment>Said aloud when VAI or CLICCA QUI has run all its commands (done).</extracomment>
        <translation>Fini</translation>
    </message>
    <message>
        <source>Bravo!</source>
        <extracomment>Said aloud when the child&apos;s drawing matches the model.</extracomment>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>annulla</source>
        <extracomment>The word a voice says when a command is taken back (undo).</extracomment>
        <translation>annule</translation>
    </message>
    <message>
        <source>rifai</source>
        <extracomment>The word a voice says when a command taken back is done again (redo).</extracomment>
        <translation>refais</translation>
    </message>
    <message>
        <source>Modello %1: %2</source>
        <extracomment>Said aloud when a model is shown: its number and its name.</extracomment>
        <translation>Modèle %1 : %2</translation>
    </message>
    <message>
        <source>Ciao! Premi CLICCA QUI per avere un modello.</source>
        <extracomment>Said aloud at start on the model page; CLICCA QUI is the button&apos;s caption.</extracomment>
        <translation>Bonjour ! Appuie sur CLIQUE ICI pour avoir un modèle.</translation>
    </message>
    <message>
        <source>Ciao! Scegli la griglia e disegna.</source>
        <extracomment>Said aloud at start on the free drawing page.</extracomment>
        <translation>Bonjour ! Choisis la grille et dessine.</translation>
    </message>
    <message>
        <source>Nessuna voce installata</source>
        <extracomment>Tool tip of the greyed menu entry &quot;Voce&quot;: no speech engine on this computer.</extracomment>
        <translation>Aucune voix installée</translation>
    </message>
    <message>
        <source>Nessuna voce in questa lingua</source>
        <extracomment>Tool tip of the greyed menu entry &quot;Voce&quot;: the speech engine has no voice for the language shown.</extracomment>
        <translation>Aucune voix dans cette langue</translation>
    </message>
    <message>
        <source>Esci da Guscino…</source>
        <extracomment>The whiteboard menu's last entry, for the teacher: it asks to hold &quot;Esci&quot;.</extracomment>
        <translation>Quitter Guscino…</translation>
    </message>
    <message>
        <source>Per uscire da Guscino, tieni premuto «Esci» per tre secondi.</source>
        <translation>Pour quitter Guscino, garde « Quitter » appuyé trois secondes.</translation>
    </message>
    <message>
        <source>Esci</source>
        <extracomment>The button of &quot;Esci da Guscino…&quot; that ends the program when held down.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Resta</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>menu di Guscino</source>
        <translation>menu de Guscino</translation>
    </message>
    <message>
        <source>Per uscire: tieni premuti Ctrl+Alt+Q per un secondo, oppure tocca ☰ e poi «Esci da Guscino…».</source>
        <translation>Pour quitter : garde Ctrl+Alt+Q appuyés une seconde, ou touche ☰ puis « Quitter Guscino… ».</translation>
    </message>
</context>
<context>
    <name>Modelli</name>
    <message>
        <source>Il quadrato</source>
        <translation>Le carré</translation>
    </message>
    <message>
        <source>La valle</source>
        <translation>La vallée</translation>
    </message>
    <message>
        <source>Il rettangolo</source>
        <translation>Le rectangle</translation>
    </message>
    <message>
        <source>La scaletta</source>
        <translation>Le petit escalier</translation>
    </message>
    <message>
        <source>I trattini</source>
        <translation>Les tirets</translation>
    </message>
    <message>
        <source>La valle a gradini</source>
        <translation>La vallée en marches</translation>
    </message>
    <message>
        <source>La croce</source>
        <translation>La croix</translation>
    </message>
    <message>
        <source>Il rombo</source>
        <translation>Le losange</translation>
    </message>
    <message>
        <source>La buca</source>
        <translation>Le trou</translation>
    </message>
    <message>
        <source>Due quadrati</source>
        <translation>Deux carrés</translation>
    </message>
    <message>
        <source>Le cornici</source>
        <translation>Les cadres</translation>
    </message>
    <message>
        <source>Due quadretti</source>
        <translation>Deux petits carrés</translation>
    </message>
    <message>
        <source>Quattro quadretti</source>
        <translation>Quatre petits carrés</translation>
    </message>
    <message>
        <source>Il gancio</source>
        <translation>Le crochet</translation>
    </message>
    <message>
        <source>La chiocciola</source>
        <translation>L&apos;escargot</translation>
    </message>
    <message>
        <source>La spirale</source>
        <translation>La spirale</translation>
    </message>
    <message>
        <source>Il labirinto</source>
        <translation>Le labyrinthe</translation>
    </message>
    <message>
        <source>La chiave</source>
        <translation>La clé</translation>
    </message>
    <message>
        <source>L&apos;aeroplano</source>
        <translation>L&apos;avion</translation>
    </message>
    <message>
        <source>Il pesce</source>
        <translation>Le poisson</translation>
    </message>
    <message>
        <source>Il robot</source>
        <translation>Le robot</translation>
    </message>
    <message>
        <source>Il camion</source>
        <translation>Le camion</translation>
    </message>
    <message>
        <source>Il dinosauro</source>
        <translation>Le dinosaure</translation>
    </message>
    <message>
        <source>Il coccodrillo</source>
        <translation>Le crocodile</translation>
    </message>
    <message>
        <source>Il coccodrillo con i denti</source>
        <translation>Le crocodile avec ses dents</translation>
    </message>
</context>
</TS>
