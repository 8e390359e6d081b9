<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppFormHelpers</name>
    <message>
        <source>Please enter full name</source>
        <translation>Veuillez saisir le nom complet</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>Le nom doit comporter au moins 2 caractères</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Veuillez saisir l&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Veuillez saisir une adresse e-mail valide</translation>
    </message>
    <message>
        <source>Please enter mobile number</source>
        <translation>Veuillez saisir le numéro de portable</translation>
    </message>
    <message>
        <source>Mobile number must be at least 8 digits</source>
        <translation>Le numéro de portable doit comporter au moins 8 chiffres</translation>
    </message>
</context>
<context>
    <name>AppUtils</name>
    <message>
        <source>dd MMM yyyy</source>
        <comment>date format: 05 Mar 2025</comment>
        <translation>dd MMM yyyy</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>BadgeLayout</name>
    <message>
        <source>3 x 1.5 inches</source>
        <translation>3 × 1,5 pouces</translation>
    </message>
    <message>
        <source>2 x 1 inches</source>
        <translation>2 × 1 pouces</translation>
    </message>
    <message>
        <source>9 x 4 inches</source>
        <translation>9 × 4 pouces</translation>
    </message>
    <message>
        <source>%1 · prints %2 x %3 inches</source>
        <translation>%1 · imprime %2 × %3 pouces</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Bad request</source>
        <translation>Requête invalide</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Internal server error</source>
        <translation>Erreur interne du serveur</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Une erreur s&apos;est produite</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Requête annulée</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Pas de connexion Internet</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>La connexion a expiré</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Une erreur inattendue s&apos;est produite</translation>
    </message>
    <message>
        <source>The backend address must use https://</source>
        <translation>L&apos;adresse du serveur doit utiliser https://</translation>
    </message>
    <message>
        <source>Cannot reach server: %1</source>
        <translation>Serveur injoignable : %1</translation>
    </message>
    <message>
        <source>The backend sent an answer too large to read</source>
        <translation>La réponse du serveur est trop volumineuse pour être lue</translation>
    </message>
    <message>
        <source>%1 - Login Failed</source>
        <translation>%1 – Échec de la connexion</translation>
    </message>
    <message>
        <source>status code: %1, - Bad Gateway</source>
        <translation>code d&apos;état : %1 – Bad Gateway</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Un problème s&apos;est produit.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>statusCode: %1</source>
        <translation>Code d&apos;état : %1</translation>
    </message>
    <message>
        <source>The backend redirected to another address</source>
        <translation>Le serveur a redirigé vers une autre adresse</translation>
    </message>
</context>
<context>
    <name>KavrinService</name>
    <message>
        <source>Badge printed successfully!</source>
        <translation>Badge imprimé !</translation>
    </message>
    <message>
        <source>No printer setup. Please setup a default printer first.</source>
        <translation>Aucune imprimante configurée. Veuillez d&apos;abord configurer une imprimante par défaut.</translation>
    </message>
    <message>
        <source>Failed to print badge</source>
        <translation>Impossible d&apos;imprimer le badge</translation>
    </message>
    <message>
        <source>Event Ticket</source>
        <comment>printed on a badge whose ticket has no title</comment>
        <translation>Billet</translation>
    </message>
</context>
<context>
    <name>PrinterAdvice</name>
    <message>
        <source>Ensure your printer is added in System Settings &gt; Printers &amp; Scanners.</source>
        <translation>Vérifiez que votre imprimante est ajoutée dans Réglages Système &gt; Imprimantes et scanners.</translation>
    </message>
    <message>
        <source>Ensure your printer is added as a CUPS queue: on its web page (http://localhost:631) or with lpadmin.</source>
        <translation>Vérifiez que votre imprimante est ajoutée comme file CUPS : sur sa page web (http://localhost:631) ou avec lpadmin.</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>a print&apos;s time on another day: &quot;14:05 on 5 Mar&quot;</extracomment>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>day and month</comment>
        <translation>d MMM</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ActivitySpinner</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>kavrin::app::AddMemberDialog</name>
    <message>
        <source>Add New Member</source>
        <translation>Ajouter un participant</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Enter full name</source>
        <translation>Saisissez le nom complet</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Enter email address</source>
        <translation>Saisissez l&apos;adresse e-mail</translation>
    </message>
</context>
<context>
    <name>kavrin::app::AddTicketRegistrationProvider</name>
    <message>
        <source>%1 was added</source>
        <translation>%1 a été ajouté(e)</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ArrivalsScreen</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Ticket type</source>
        <translation>Type de billet</translation>
    </message>
    <message>
        <source>Ticket number</source>
        <translation>Numéro de billet</translation>
    </message>
    <message>
        <source>No ticket type</source>
        <translation>Sans type de billet</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Arrivals</source>
        <translation>Arrivées</translation>
    </message>
    <message>
        <source>Arrivals per quarter hour, stacked by desk</source>
        <translation>Arrivées par quart d&apos;heure, empilées par poste</translation>
    </message>
    <message>
        <source>Arrivals per quarter hour</source>
        <translation>Arrivées par quart d&apos;heure</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Arrived by ticket type</source>
        <translation>Arrivés par type de billet</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>Arrivés</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Inscrits</translation>
    </message>
    <message>
        <source>Not yet arrived</source>
        <translation>Pas encore arrivés</translation>
    </message>
    <message>
        <source>Export the list of those not yet arrived as CSV</source>
        <translation>Exporter en CSV la liste des personnes pas encore arrivées</translation>
    </message>
    <message>
        <source>Pace in the last quarter hour</source>
        <translation>Rythme du dernier quart d&apos;heure</translation>
    </message>
    <message>
        <source>All ticket types</source>
        <translation>Tous les types de billet</translation>
    </message>
    <message>
        <source>%1 of %2 registrations arrived (%3%)</source>
        <translation>%1 sur %2 inscrits arrivés (%3 %)</translation>
    </message>
    <message>
        <source>No registrations yet</source>
        <translation>Pas encore d&apos;inscriptions</translation>
    </message>
    <message>
        <source>Share arrived</source>
        <translation>Part arrivée</translation>
    </message>
    <message>
        <source>Quarter hour</source>
        <translation>Quart d&apos;heure</translation>
    </message>
    <message>
        <source>All desks</source>
        <translation>Tous les postes</translation>
    </message>
    <message>
        <source>%1: %2 an hour</source>
        <translation>%1 : %2 par heure</translation>
    </message>
    <message>
        <source>No arrivals in the last quarter hour</source>
        <translation>Aucune arrivée au dernier quart d&apos;heure</translation>
    </message>
    <message>
        <source>Not yet arrived: %1</source>
        <translation>Pas encore arrivés : %1</translation>
    </message>
    <message>
        <source>Could not export the list to %1: %2</source>
        <translation>Impossible d&apos;exporter la liste vers %1 : %2</translation>
    </message>
    <message>
        <source>Exported %1 not yet arrived to %2</source>
        <translation>%1 personnes pas encore arrivées exportées vers %2</translation>
    </message>
</context>
<context>
    <name>kavrin::app::AuthProvider</name>
    <message>
        <source>Access code is required</source>
        <translation>Le code d&apos;accès est obligatoire</translation>
    </message>
    <message>
        <source>Access code must be at least 4 characters</source>
        <translation>Le code d&apos;accès doit comporter au moins 4 caractères</translation>
    </message>
    <message>
        <source>Login failed: invalid access code</source>
        <translation>Échec de la connexion : code d&apos;accès invalide</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeAppBar</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Kavrin</source>
        <translation>Kavrin</translation>
    </message>
    <message>
        <source>Setup Printer</source>
        <translation>Configurer l&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeCard</name>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Registration Date</source>
        <translation>Date d&apos;inscription</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Ticket Number</source>
        <translation>Numéro de billet</translation>
    </message>
    <message>
        <source>Event Ticket</source>
        <translation>Billet</translation>
    </message>
    <message>
        <source>QR code of registration %1</source>
        <translation>QR code de l&apos;inscription %1</translation>
    </message>
    <message>
        <source>Scan QR Code for Verification</source>
        <translation>Scannez le QR code pour vérifier</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeDesignModel</name>
    <message>
        <source>Alexandra Example-Attendee</source>
        <comment>a name on a badge preview</comment>
        <translation>Alexandra Exemple-Participante</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>%1 x %2 %3 · %4 dpi</source>
        <translation>%1 x %2 %3 · %4 ppp</translation>
    </message>
    <message>
        <source>Saved. The next badge prints in this design.</source>
        <translation>Enregistré. Le prochain badge s’imprime avec ce modèle.</translation>
    </message>
    <message>
        <source>The design could not be saved</source>
        <translation>Le modèle n’a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Test badge sent to the printer</source>
        <translation>Badge de test envoyé à l’imprimante</translation>
    </message>
    <message>
        <source>The test badge could not be printed</source>
        <translation>Le badge de test n’a pas pu être imprimé</translation>
    </message>
    <message>
        <source>Set up a printer first</source>
        <translation>Configurez d’abord une imprimante</translation>
    </message>
    <message>
        <source>This file is not a PNG, JPEG or SVG image</source>
        <translation>Ce fichier n’est pas une image PNG, JPEG ou SVG</translation>
    </message>
    <message>
        <source>This image is too large for a logo (at most 20 MB)</source>
        <translation>Cette image est trop volumineuse pour un logo (20 Mo au plus)</translation>
    </message>
    <message>
        <source>This image has too many pixels for a logo</source>
        <translation>Cette image a trop de pixels pour un logo</translation>
    </message>
    <message>
        <source>This file is not a badge design</source>
        <translation>Ce fichier n’est pas un modèle de badge</translation>
    </message>
    <message>
        <source>This badge design is from a newer Kavrin</source>
        <translation>Ce modèle de badge vient d’une version plus récente de Kavrin</translation>
    </message>
    <message>
        <source>The logo in this badge design cannot be read</source>
        <translation>Le logo de ce modèle de badge est illisible</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>Le fichier n’a pas pu être lu</translation>
    </message>
    <message>
        <source>Badge design exported</source>
        <translation>Modèle de badge exporté</translation>
    </message>
    <message>
        <source>The badge design could not be exported</source>
        <translation>Le modèle de badge n’a pas pu être exporté</translation>
    </message>
    <message>
        <source>Badge design imported. Save to use it.</source>
        <translation>Modèle de badge importé. Enregistrez pour l’utiliser.</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeDesignScreen</name>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Ticket type</source>
        <translation>Type de billet</translation>
    </message>
    <message>
        <source>Ticket number</source>
        <translation>Numéro de billet</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Gris ardoise</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Choisir un logo…</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Retirer le logo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>Print Test Badge</source>
        <translation>Imprimer un badge de test</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Badge Design</source>
        <translation>Modèle de badge</translation>
    </message>
    <message>
        <source>How this event&apos;s badges look at every desk: on labels, on sheets and at the kiosk.</source>
        <translation>L’apparence des badges de cet événement à chaque poste : sur étiquettes, sur feuilles et à la borne.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Taille d’étiquette</translation>
    </message>
    <message>
        <source>4 x 3 inches</source>
        <translation>4 x 3 pouces</translation>
    </message>
    <message>
        <source>2 x 1 inches</source>
        <translation>2 x 1 pouces</translation>
    </message>
    <message>
        <source>9 x 4 inches</source>
        <translation>9 x 4 pouces</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>203 dpi</source>
        <translation>203 ppp</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 ppp</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>The standard badge: the QR code beside the name, the ticket number and the ticket type, in the size of the printer setup. Choose Custom to design the event&apos;s own.</source>
        <translation>Le badge standard : le code QR à côté du nom, du numéro et du type de billet, à la taille choisie pour l’imprimante. Choisissez « Personnalisé » pour créer celui de l’événement.</translation>
    </message>
    <message>
        <source>Width x length</source>
        <translation>Largeur x longueur</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Bands by ticket type</source>
        <translation>Bandeaux par type de billet</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Longest name</source>
        <translation>Nom le plus long</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> in</source>
        <translation> po</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Size of %1</source>
        <translation>Taille de %1</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>Monter %1</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>Descendre %1</translation>
    </message>
    <message>
        <source>Words on the %1 band</source>
        <translation>Texte du bandeau %1</translation>
    </message>
    <message>
        <source>Colour of the %1 band</source>
        <translation>Couleur du bandeau %1</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>Choisir un logo</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Images (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Export Badge Design</source>
        <translation>Exporter le modèle de badge</translation>
    </message>
    <message>
        <source>Badge designs (*.kavrinbadge)</source>
        <translation>Modèles de badge (*.kavrinbadge)</translation>
    </message>
    <message>
        <source>Import Badge Design</source>
        <translation>Importer un modèle de badge</translation>
    </message>
    <message>
        <source>A design for another event</source>
        <translation>Un modèle d’un autre événement</translation>
    </message>
    <message>
        <source>This badge design was made for another event. Use its look for this event&apos;s badges?</source>
        <translation>Ce modèle de badge a été créé pour un autre événement. Utiliser son apparence pour les badges de cet événement ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Use This Design</source>
        <translation>Utiliser ce modèle</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeDisplayScreen</name>
    <message>
        <source>Badge of %1</source>
        <translation>Badge de %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::BadgeSizeSection</name>
    <message>
        <source>Select Badge Size</source>
        <translation>Taille du badge</translation>
    </message>
    <message>
        <source>Choose the size of badges to be printed</source>
        <translation>Choisissez la taille des badges à imprimer</translation>
    </message>
</context>
<context>
    <name>kavrin::app::CameraSource</name>
    <message>
        <source>No camera was found on this computer.</source>
        <translation>Aucune caméra n&apos;a été trouvée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The camera was replaced while it started.</source>
        <translation>La caméra a été changée pendant son démarrage.</translation>
    </message>
    <message>
        <source>The camera did not start.</source>
        <translation>La caméra n&apos;a pas démarré.</translation>
    </message>
</context>
<context>
    <name>kavrin::app::CountryPickerSheet</name>
    <message>
        <source>Choose a country</source>
        <translation>Choisissez un pays</translation>
    </message>
    <message>
        <source>Search country, code or letters</source>
        <translation>Rechercher un pays, un indicatif ou un code</translation>
    </message>
    <message>
        <source>Search country</source>
        <translation>Rechercher un pays</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Pays</translation>
    </message>
</context>
<context>
    <name>kavrin::app::CustomTextField</name>
    <message>
        <source>Show access code</source>
        <translation>Afficher le code d&apos;accès</translation>
    </message>
    <message>
        <source>Hide access code</source>
        <translation>Masquer le code d&apos;accès</translation>
    </message>
</context>
<context>
    <name>kavrin::app::DataStatus</name>
    <message>
        <source>Loading registration data...</source>
        <translation>Chargement des inscriptions…</translation>
    </message>
    <message>
        <source>No registration data available</source>
        <translation>Aucune inscription disponible</translation>
    </message>
    <message>
        <source>1 registration loaded</source>
        <translation>1 inscription chargée</translation>
    </message>
    <message numerus="yes">
        <source>%n registrations loaded</source>
        <translation>
            <numerusform>%n inscription chargée</numerusform>
            <numerusform>%n inscriptions chargées</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetching registrations: %1 of %2</source>
        <translation>Récupération des inscriptions : %1 sur %2</translation>
    </message>
    <message>
        <source>Fetching registrations: %1</source>
        <translation>Récupération des inscriptions : %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::DialogActions</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add Member</source>
        <translation>Ajouter un participant</translation>
    </message>
</context>
<context>
    <name>kavrin::app::DialogHeader</name>
    <message>
        <source>Add New Member</source>
        <translation>Ajouter un participant</translation>
    </message>
    <message>
        <source>Enter member details to register</source>
        <translation>Saisissez les informations pour l&apos;inscription</translation>
    </message>
</context>
<context>
    <name>kavrin::app::HomeAppBar</name>
    <message>
        <source>Kavrin</source>
        <translation>Kavrin</translation>
    </message>
</context>
<context>
    <name>kavrin::app::HomeHeader</name>
    <message>
        <source>Kavrin</source>
        <translation>Kavrin</translation>
    </message>
    <message>
        <source>Scan tickets to generate badges</source>
        <translation>Scannez les billets pour imprimer les badges</translation>
    </message>
</context>
<context>
    <name>kavrin::app::HomeScreen</name>
    <message>
        <source>Offline · using the local copy from %1</source>
        <translation>Hors ligne · copie locale de %1</translation>
    </message>
    <message>
        <source>Offline · using the local copy</source>
        <translation>Hors ligne · copie locale</translation>
    </message>
    <message>
        <source>Synced at %1</source>
        <translation>Synchronisé à %1</translation>
    </message>
    <message>
        <source>1 badge printed today</source>
        <translation>1 badge imprimé aujourd&apos;hui</translation>
    </message>
    <message numerus="yes">
        <source>%n badges printed today</source>
        <translation>
            <numerusform>%n badge imprimé aujourd&apos;hui</numerusform>
            <numerusform>%n badges imprimés aujourd&apos;hui</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Check-ins</source>
        <translation>Exporter les entrées</translation>
    </message>
    <message>
        <source>Could not export the check-ins to %1: %2</source>
        <translation>Impossible d&apos;exporter les enregistrements vers %1 : %2</translation>
    </message>
    <message>
        <source>Exported 1 check-in to %1</source>
        <translation>1 enregistrement exporté vers %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n check-ins to %1</source>
        <translation>
            <numerusform>%n enregistrement exporté vers %1</numerusform>
            <numerusform>%n enregistrements exportés vers %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Please wait for registration data to load</source>
        <translation>Veuillez patienter pendant le chargement des inscriptions</translation>
    </message>
    <message>
        <source>Could not sign out for good: the settings could not be saved</source>
        <translation>Déconnexion incomplète : les réglages n&apos;ont pas pu être enregistrés</translation>
    </message>
    <message>
        <source>Backend not answering · using the local copy from %1</source>
        <translation>Le serveur ne répond pas · copie locale de %1</translation>
    </message>
    <message>
        <source>Backend not answering · using the local copy</source>
        <translation>Le serveur ne répond pas · copie locale</translation>
    </message>
    <message numerus="yes">
        <source>Hub: %n desks</source>
        <translation>
            <numerusform>Hub : %n poste</numerusform>
            <numerusform>Hub : %n postes</numerusform>
        </translation>
    </message>
    <message>
        <source>Hub unreachable · sharing when it is back</source>
        <translation>Hub injoignable · partage dès son retour</translation>
    </message>
    <message>
        <source>The hub refused this desk&apos;s name or password</source>
        <translation>Le hub a refusé le nom ou le mot de passe de ce poste</translation>
    </message>
    <message>
        <source>Hub not used: its password only goes over mqtts:// to another machine</source>
        <translation>Hub non utilisé : son mot de passe ne passe que par mqtts:// vers une autre machine</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %L2 at all desks (%n desks)</source>
        <translation>
            <numerusform>%1 · %L2 sur tous les postes (%n poste)</numerusform>
            <numerusform>%1 · %L2 sur tous les postes (%n postes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Hub: 1 desk</source>
        <translation>Hub : 1 poste</translation>
    </message>
    <message>
        <source>Hub not used: TLS could not be set up with %1</source>
        <translation>Hub non utilisé : TLS n&apos;a pas pu être configuré avec %1</translation>
    </message>
    <message>
        <source>Another desk had this desk&apos;s hub id: this desk took a new one</source>
        <translation>Un autre poste avait l&apos;identifiant de hub de ce poste : ce poste en a pris un nouveau</translation>
    </message>
    <message>
        <source>Another desk uses this desk&apos;s hub account</source>
        <translation>Un autre poste utilise le compte de hub de ce poste</translation>
    </message>
    <message>
        <source>This desk is called “%1” at the hub</source>
        <translation>Ce poste s&apos;appelle « %1 » sur le hub</translation>
    </message>
    <message>
        <source>Hub password sent without encryption</source>
        <translation>Mot de passe du hub envoyé sans chiffrement</translation>
    </message>
    <message>
        <source>The saved printer “%1” is no longer there: choose one under Printer</source>
        <translation>L’imprimante enregistrée « %1 » n’est plus là : choisissez-en une sous Imprimante</translation>
    </message>
    <message>
        <source>Arrivals</source>
        <translation>Arrivées</translation>
    </message>
    <message>
        <source>The check-ins of this desk alone, or of every desk the hub told of?</source>
        <translation>Les enregistrements de ce poste seul, ou de tous les postes connus du hub ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>All desks</source>
        <translation>Tous les postes</translation>
    </message>
    <message>
        <source>This desk</source>
        <translation>Ce poste</translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskMessage</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskModel</name>
    <message>
        <source>Set up the printer first: self-service mode prints every badge at once.</source>
        <translation>Configurez d&apos;abord l&apos;imprimante : le mode libre-service imprime chaque badge immédiatement.</translation>
    </message>
    <message>
        <source>Load the registrations first: self-service mode finds tickets in them.</source>
        <translation>Chargez d&apos;abord les inscriptions : le mode libre-service y cherche les billets.</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>Welcome, %1!</source>
        <translation>Bienvenue, %1 !</translation>
    </message>
    <message>
        <source>Your badge is printing</source>
        <translation>Votre badge est en cours d&apos;impression</translation>
    </message>
    <message>
        <source>This badge was already printed</source>
        <translation>Ce badge a déjà été imprimé</translation>
    </message>
    <message>
        <source>The printer needs attention</source>
        <translation>L&apos;imprimante a besoin d&apos;une intervention</translation>
    </message>
    <message>
        <source>We could not find this ticket</source>
        <translation>Nous n&apos;avons pas trouvé ce billet</translation>
    </message>
    <message>
        <source>Please see the registration desk</source>
        <translation>Veuillez vous adresser à l&apos;accueil</translation>
    </message>
    <message>
        <source>Self check-in is closed</source>
        <translation>L&apos;enregistrement libre-service est fermé</translation>
    </message>
    <message>
        <source>Your badge is waiting for you at the desk</source>
        <translation>Votre badge vous attend à l&apos;accueil</translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskPinDialog</name>
    <message>
        <source>Self-Service Mode</source>
        <translation>Libre-service</translation>
    </message>
    <message>
        <source>Attendees scan their own ticket and take their badge. Choose a PIN of 4 to 8 digits: staff need it to leave self-service mode.</source>
        <translation>Les participants scannent eux-mêmes leur billet et prennent leur badge. Choisissez un code PIN de 4 à 8 chiffres : l&apos;équipe en aura besoin pour quitter le mode libre-service.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Leave Self-Service Mode</source>
        <translation>Quitter le libre-service</translation>
    </message>
    <message>
        <source>Enter the PIN chosen when self-service mode began.</source>
        <translation>Saisissez le code PIN choisi au démarrage du mode libre-service.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>PIN again</source>
        <translation>Confirmer le code PIN</translation>
    </message>
    <message>
        <source>The PIN must be 4 to 8 digits.</source>
        <translation>Le code PIN doit comporter de 4 à 8 chiffres.</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>Les deux codes PIN ne correspondent pas.</translation>
    </message>
    <message>
        <source>That PIN is not right.</source>
        <translation>Ce code PIN n&apos;est pas correct.</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in a minute.</source>
        <translation>Trop de codes PIN erronés. Réessayez dans une minute.</translation>
    </message>
    <message numerus="yes">
        <source>Too many wrong PINs. Try again in %n minutes.</source>
        <translation>
            <numerusform>Trop de codes PIN erronés. Réessayez dans %n minute.</numerusform>
            <numerusform>Trop de codes PIN erronés. Réessayez dans %n minutes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavrin::app::KioskScreen</name>
    <message>
        <source>Self check-in</source>
        <translation>Enregistrement libre-service</translation>
    </message>
    <message>
        <source>Leave self-service mode</source>
        <translation>Quitter le libre-service</translation>
    </message>
    <message>
        <source>Scan your ticket</source>
        <translation>Scannez votre billet</translation>
    </message>
    <message>
        <source>Hold the QR code inside the frame</source>
        <translation>Placez le QR code dans le cadre</translation>
    </message>
    <message>
        <source>Hold your ticket&apos;s QR code under the scanner</source>
        <translation>Placez le QR code de votre billet sous le scanner</translation>
    </message>
    <message>
        <source>Hold your ticket&apos;s QR code up to the camera</source>
        <translation>Présentez le QR code de votre billet à la caméra</translation>
    </message>
</context>
<context>
    <name>kavrin::app::LabelPreview</name>
    <message>
        <source>Label Preview</source>
        <translation>Aperçu de l&apos;étiquette</translation>
    </message>
</context>
<context>
    <name>kavrin::app::LoginHeader</name>
    <message>
        <source>Kavrin</source>
        <translation>Kavrin</translation>
    </message>
    <message>
        <source>Welcome Back</source>
        <translation>Bon retour</translation>
    </message>
    <message>
        <source>Sign in to Kavrin</source>
        <translation>Se connecter à Kavrin</translation>
    </message>
</context>
<context>
    <name>kavrin::app::LoginScreen</name>
    <message>
        <source>Access Code</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <source>Enter your access code</source>
        <translation>Saisissez votre code d&apos;accès</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>kavrin::app::LogoutDialog</name>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>Voulez-vous vraiment vous déconnecter ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kavrin::app::MainActionButtons</name>
    <message>
        <source>Scan Ticket</source>
        <translation>Scanner un billet</translation>
    </message>
    <message>
        <source>Quick QR scanning</source>
        <translation>Scan rapide du QR code</translation>
    </message>
    <message>
        <source>Search Tickets</source>
        <translation>Rechercher des billets</translation>
    </message>
    <message>
        <source>Find tickets</source>
        <translation>Trouver des billets</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ManualEntryDialog</name>
    <message>
        <source>Enter Ticket ID</source>
        <translation>Saisir l&apos;ID du billet</translation>
    </message>
    <message>
        <source>Please enter the ticket ID manually:</source>
        <translation>Veuillez saisir l&apos;ID du billet à la main :</translation>
    </message>
    <message>
        <source>Ticket ID</source>
        <translation>ID du billet</translation>
    </message>
    <message>
        <source>Enter ticket ID here...</source>
        <translation>Saisissez l&apos;ID du billet ici…</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
</context>
<context>
    <name>kavrin::app::MyApp</name>
    <message>
        <source>Kavrin could not start</source>
        <translation>Kavrin n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>Printed, but the print log could not be written</source>
        <translation>Imprimé, mais le journal d&apos;impression n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Badge design from %1, %2</source>
        <translation>Modèle de badge de %1, %2</translation>
    </message>
</context>
<context>
    <name>kavrin::app::OverlayDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PhoneInputRow</name>
    <message>
        <source>Mobile Number</source>
        <translation>Numéro de portable</translation>
    </message>
    <message>
        <source>Enter mobile number</source>
        <translation>Saisissez le numéro de portable</translation>
    </message>
    <message>
        <source>Country code %1</source>
        <translation>Indicatif pays %1</translation>
    </message>
    <message>
        <source>Choose the telephone country</source>
        <translation>Choisir le pays du numéro</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrintBadgesModel</name>
    <message>
        <source>No badges</source>
        <translation>Aucun badge</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>1 badge</translation>
    </message>
    <message numerus="yes">
        <source>%Ln badges</source>
        <translation>
            <numerusform>%Ln badge</numerusform>
            <numerusform>%Ln badges</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds left</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes left</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>No printer is set up: the batch prints on the setup&apos;s printer, in its label size.</source>
        <translation>Aucune imprimante configurée : les badges s’impriment sur l’imprimante configurée, dans son format d’étiquette.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>On %1 sheets · 1 badge per sheet</source>
        <translation>Sur feuilles %1 · 1 badge par feuille</translation>
    </message>
    <message>
        <source>On %1 sheets · %2 badges per sheet</source>
        <translation>Sur feuilles %1 · %2 badges par feuille</translation>
    </message>
    <message>
        <source>One badge per page</source>
        <translation>Un badge par page</translation>
    </message>
    <message>
        <source>Preparing the batch…</source>
        <translation>Préparation de l’impression…</translation>
    </message>
    <message>
        <source>Printing %1 of %2 · about %3 left</source>
        <translation>Impression %1 sur %2 · environ %3 restantes</translation>
    </message>
    <message>
        <source>Printing %1 of %2</source>
        <translation>Impression %1 sur %2</translation>
    </message>
    <message>
        <source>Paused at %1 of %2 · printing goes on when the printer is back</source>
        <translation>En pause à %1 sur %2 · reprend dès que l’imprimante imprime à nouveau</translation>
    </message>
    <message>
        <source>%1 of %2 badges printed · %3 did not come out: choose “Not yet printed” to print them again</source>
        <translation>%1 badges sur %2 imprimés · %3 ne sont pas sortis : choisissez « Pas encore imprimés » pour les réimprimer</translation>
    </message>
    <message>
        <source>All %1 badges printed</source>
        <translation>Les %1 badges sont imprimés</translation>
    </message>
    <message>
        <source>Cancelled at %1 of %2 · %3 badges already at the printer will still print</source>
        <translation>Annulé à %1 sur %2 · %3 badges déjà chez l’imprimante seront encore imprimés</translation>
    </message>
    <message>
        <source>Cancelled at %1 of %2</source>
        <translation>Annulé à %1 sur %2</translation>
    </message>
    <message>
        <source>The printer did not take the badges · %1 of %2 were sent</source>
        <translation>L’imprimante n’a pas accepté les badges · %1 sur %2 envoyés</translation>
    </message>
    <message>
        <source>Stopped: the desk was signed out · %1 of %2 were sent</source>
        <translation>Arrêté : le poste a été déconnecté · %1 sur %2 envoyés</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrintBadgesScreen</name>
    <message>
        <source>Start Printing</source>
        <translation>Lancer l’impression</translation>
    </message>
    <message>
        <source>Setup Printer</source>
        <translation>Configurer l’imprimante</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print Badges</source>
        <translation>Imprimer les badges</translation>
    </message>
    <message>
        <source>Which badges</source>
        <translation>Quels badges</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>By ticket number</source>
        <translation>Par numéro de billet</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Imprimés</translation>
    </message>
    <message>
        <source>Print the badges before the doors open, in the order you lay them out.</source>
        <translation>Imprimez les badges avant l’ouverture des portes, dans l’ordre où vous les disposez.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Tout le monde</translation>
    </message>
    <message>
        <source>Not yet printed</source>
        <translation>Pas encore imprimés</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrintButtons</name>
    <message>
        <source>Print Badge</source>
        <translation>Imprimer le badge</translation>
    </message>
    <message>
        <source>Print complete badge with all details</source>
        <translation>Badge complet, tous les détails</translation>
    </message>
    <message>
        <source>Print QR Only</source>
        <translation>QR code seul</translation>
    </message>
    <message>
        <source>Print just the QR code</source>
        <translation>Imprimer uniquement le QR code</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Commandes d&apos;impression</translation>
    </message>
    <message>
        <source>Print and manage badge settings</source>
        <translation>Imprimer et régler les badges</translation>
    </message>
    <message>
        <source>Label Preview</source>
        <translation>Aperçu de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Printed at %1</source>
        <translation>Imprimé à %1</translation>
    </message>
    <message>
        <source>Printed %1 times, last at %2</source>
        <translation>Imprimé %1 fois, dernière fois à %2</translation>
    </message>
    <message>
        <source>Please setup a printer first</source>
        <translation>Veuillez d&apos;abord configurer une imprimante</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Impression…</translation>
    </message>
    <message>
        <source>%1 · desk %2</source>
        <translation>%1 · poste %2</translation>
    </message>
    <message>
        <source>Sent to the printer at %1 · not confirmed</source>
        <translation>Envoyé à l&apos;imprimante à %1 · non confirmé</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterProblemBar</name>
    <message>
        <source>out of labels</source>
        <translation>plus d&apos;étiquettes</translation>
    </message>
    <message>
        <source>label jam</source>
        <translation>étiquettes bloquées</translation>
    </message>
    <message>
        <source>cover open</source>
        <translation>capot ouvert</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>hors ligne</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>Cancel Waiting Badges</source>
        <translation>Annuler les badges en attente</translation>
    </message>
    <message>
        <source>Resume Printer</source>
        <translation>Relancer l&apos;imprimante</translation>
    </message>
    <message>
        <source>1 badge waiting</source>
        <translation>1 badge en attente</translation>
    </message>
    <message numerus="yes">
        <source>%n badges waiting</source>
        <translation>
            <numerusform>%n badge en attente</numerusform>
            <numerusform>%n badges en attente</numerusform>
        </translation>
    </message>
    <message>
        <source>Printer not responding · %1</source>
        <translation>L&apos;imprimante ne répond pas · %1</translation>
    </message>
    <message>
        <source>Printer stopped · %1</source>
        <translation>Imprimante arrêtée · %1</translation>
    </message>
    <message>
        <source>Printer stopped: %1 · %2</source>
        <extracomment>&quot;Printer stopped: out of labels · 2 badges waiting&quot;</extracomment>
        <translation>Imprimante arrêtée : %1 · %2</translation>
    </message>
    <message>
        <source>Ask an administrator to resume the printer %1</source>
        <translation>Demandez à un administrateur de relancer l&apos;imprimante %1</translation>
    </message>
    <message>
        <source>Release Job</source>
        <translation>Libérer la tâche</translation>
    </message>
    <message>
        <source>Print job held at the printer queue · %1</source>
        <translation>Tâche d&apos;impression suspendue dans la file de l&apos;imprimante · %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSelectionSection</name>
    <message>
        <source>Select Default Printer</source>
        <translation>Imprimante par défaut</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>Choisissez une imprimante</translation>
    </message>
    <message>
        <source>No Printers Found</source>
        <translation>Aucune imprimante trouvée</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>%1 · Label printer (ZPL)</source>
        <translation>%1 · Imprimante d&apos;étiquettes (ZPL)</translation>
    </message>
    <message>
        <source>%1 · Printer with driver</source>
        <translation>%1 · Imprimante avec pilote</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSetupDialog</name>
    <message>
        <source>Setup Printer</source>
        <translation>Configurer l&apos;imprimante</translation>
    </message>
    <message>
        <source>Configure your default printer for badge printing</source>
        <translation>Configurez l&apos;imprimante par défaut des badges</translation>
    </message>
    <message>
        <source>Initializing Zebra printer service...</source>
        <translation>Démarrage du service d&apos;impression Zebra…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print Test Label</source>
        <translation>Imprimer une étiquette de test</translation>
    </message>
    <message>
        <source>Prints a label naming the queue, the size and the time</source>
        <translation>Imprime une étiquette indiquant la file, le format et l’heure</translation>
    </message>
    <message>
        <source>Badge Design</source>
        <translation>Modèle de badge</translation>
    </message>
    <message>
        <source>The logo, the fields and a band for each ticket type</source>
        <translation>Le logo, les champs et un bandeau par type de billet</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSetupGuide</name>
    <message>
        <source>Printer Setup Guide</source>
        <translation>Guide de configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrez les réglages</translation>
    </message>
    <message>
        <source>Go to Settings &gt; Printers &amp; Scanners.</source>
        <translation>Allez dans Réglages &gt; Imprimantes et scanners.</translation>
    </message>
    <message>
        <source>Add a Printer</source>
        <translation>Ajoutez une imprimante</translation>
    </message>
    <message>
        <source>Click on the Add Printer / Scanner button.</source>
        <translation>Cliquez sur le bouton Ajouter une imprimante / un scanner.</translation>
    </message>
    <message>
        <source>• Select your USB-connected printer from the list.</source>
        <translation>• Sélectionnez votre imprimante USB dans la liste.</translation>
    </message>
    <message>
        <source>• Click Add Printer to complete the setup.</source>
        <translation>• Cliquez sur Ajouter une imprimante pour terminer.</translation>
    </message>
    <message>
        <source>Restart the App</source>
        <translation>Redémarrez l&apos;application</translation>
    </message>
    <message>
        <source>Close the app and reopen it to ensure the printer is detected and ready to use.</source>
        <translation>Fermez puis rouvrez l&apos;application pour que l&apos;imprimante soit détectée et prête.</translation>
    </message>
    <message>
        <source>Open CUPS</source>
        <translation>Ouvrez CUPS</translation>
    </message>
    <message>
        <source>Open http://localhost:631 in a browser, or the desktop&apos;s printer settings.</source>
        <translation>Ouvrez http://localhost:631 dans un navigateur, ou les réglages d’imprimante du bureau.</translation>
    </message>
    <message>
        <source>Choose Administration &gt; Add Printer, then the printer.</source>
        <translation>Choisissez Administration &gt; Ajouter une imprimante, puis l’imprimante.</translation>
    </message>
    <message>
        <source>• For a label printer, choose the make “Raw”: badges go to it as ZPL.</source>
        <translation>• Pour une imprimante d’étiquettes, choisissez la marque « Raw » : les badges lui arrivent en ZPL.</translation>
    </message>
    <message>
        <source>• Or, as root: lpadmin -p Zebra -E -v usb://… -m raw</source>
        <translation>• Ou, en root : lpadmin -p Zebra -E -v usb://… -m raw</translation>
    </message>
    <message>
        <source>Refresh the List</source>
        <translation>Actualisez la liste</translation>
    </message>
    <message>
        <source>Press Refresh here: the new queue shows without a restart.</source>
        <translation>Appuyez ici sur Actualiser : la nouvelle file apparaît sans redémarrage.</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterSetupModel</name>
    <message>
        <source>Error initializing Zebra printer: %1</source>
        <translation>Erreur au démarrage de l&apos;imprimante Zebra : %1</translation>
    </message>
    <message>
        <source>Please select a printer first</source>
        <translation>Veuillez d&apos;abord choisir une imprimante</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Connecté à %1</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Impossible de se connecter à %1</translation>
    </message>
    <message>
        <source>Error connecting to printer: %1</source>
        <translation>Erreur de connexion à l&apos;imprimante : %1</translation>
    </message>
    <message>
        <source>Please select a badge size</source>
        <translation>Veuillez choisir une taille de badge</translation>
    </message>
    <message>
        <source>Printer setup saved successfully!</source>
        <translation>Configuration de l&apos;imprimante enregistrée !</translation>
    </message>
    <message>
        <source>Error saving printer setup: %1</source>
        <translation>Erreur lors de l&apos;enregistrement de la configuration : %1</translation>
    </message>
    <message>
        <source>Sending a test label to “%1”…</source>
        <translation>Envoi d’une étiquette de test à « %1 »…</translation>
    </message>
    <message>
        <source>Test label sent to “%1” · waiting for the printer</source>
        <translation>Étiquette de test envoyée à « %1 » · en attente de l’imprimante</translation>
    </message>
    <message>
        <source>The queue “%1” is stopped: the test label waits until it is resumed</source>
        <translation>La file « %1 » est arrêtée : l’étiquette de test attend sa reprise</translation>
    </message>
    <message>
        <source>The queue “%1” holds the test label back</source>
        <translation>La file « %1 » retient l’étiquette de test</translation>
    </message>
    <message>
        <source>Test label printed on “%1”: check that it fits the labels in the printer</source>
        <translation>Étiquette de test imprimée sur « %1 » : vérifiez qu’elle correspond aux étiquettes de l’imprimante</translation>
    </message>
    <message>
        <source>The test label did not print on “%1”</source>
        <translation>L’étiquette de test ne s’est pas imprimée sur « %1 »</translation>
    </message>
    <message>
        <source>“%1” has not printed the test label yet: check the printer</source>
        <translation>« %1 » n’a pas encore imprimé l’étiquette de test : vérifiez l’imprimante</translation>
    </message>
    <message>
        <source>Test Label</source>
        <translation>Étiquette de test</translation>
    </message>
    <message>
        <source>Kavrin test label</source>
        <translation>Étiquette de test Kavrin</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterStatusBox</name>
    <message>
        <source>Printer Status</source>
        <translation>État de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Your printer is connected and ready to print badges</source>
        <translation>Votre imprimante est connectée et prête à imprimer</translation>
    </message>
    <message>
        <source>Please setup your printer to enable printing functionality</source>
        <translation>Veuillez configurer votre imprimante pour pouvoir imprimer</translation>
    </message>
</context>
<context>
    <name>kavrin::app::PrinterStatusSection</name>
    <message>
        <source>Printer Status</source>
        <translation>État de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connectée</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Connected</source>
        <comment>a printer&apos;s state</comment>
        <translation>Connectée</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connectée</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QROnlyPrintModel</name>
    <message>
        <source>Please select a printer first or setup a default printer</source>
        <translation>Veuillez choisir une imprimante ou configurer une imprimante par défaut</translation>
    </message>
    <message>
        <source>Failed to connect to printer: %1</source>
        <translation>Impossible de se connecter à l&apos;imprimante : %1</translation>
    </message>
    <message>
        <source>QR code printed successfully!</source>
        <translation>QR code imprimé !</translation>
    </message>
    <message>
        <source>Failed to print QR code</source>
        <translation>Impossible d&apos;imprimer le QR code</translation>
    </message>
    <message>
        <source>Error printing QR code: %1</source>
        <translation>Erreur lors de l&apos;impression du QR code : %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QROnlyPrinterDialog</name>
    <message>
        <source>Print QR Code Only</source>
        <translation>Imprimer le QR code seul</translation>
    </message>
    <message>
        <source>Initializing Zebra printer service...</source>
        <translation>Démarrage du service d&apos;impression Zebra…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Printer Status:</source>
        <translation>État de l&apos;imprimante :</translation>
    </message>
    <message>
        <source>QR Code Preview:</source>
        <translation>Aperçu du QR code :</translation>
    </message>
    <message>
        <source>Registration ID: %1</source>
        <translation>ID d&apos;inscription : %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom : %1</translation>
    </message>
    <message>
        <source>QR Code will contain only the registration ID</source>
        <translation>Le QR code ne contiendra que l&apos;ID d&apos;inscription</translation>
    </message>
    <message>
        <source>2 x 2 inches</source>
        <translation>2 × 2 pouces</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print QR Code</source>
        <translation>Imprimer le QR code</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Imprimante : %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Connection unknown</source>
        <translation>Connexion inconnue</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connectée</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connectée</translation>
    </message>
    <message>
        <source>No printers found.</source>
        <translation>Aucune imprimante trouvée.</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QRScannerModel</name>
    <message>
        <source>Badge printed</source>
        <translation>Badge imprimé</translation>
    </message>
    <message>
        <source>Invalid QR Code</source>
        <translation>QR code invalide</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Aucune donnée disponible</translation>
    </message>
    <message>
        <source>Ticket Not Found</source>
        <translation>Billet introuvable</translation>
    </message>
    <message>
        <source>Badge Already Printed</source>
        <translation>Badge déjà imprimé</translation>
    </message>
    <message>
        <source>No printer setup</source>
        <translation>Aucune imprimante configurée</translation>
    </message>
    <message>
        <source>Failed to print badge</source>
        <translation>Impossible d&apos;imprimer le badge</translation>
    </message>
    <message>
        <source>The scanned QR code does not contain a valid ticket ID.</source>
        <translation>Le QR code scanné ne contient pas d&apos;ID de billet valide.</translation>
    </message>
    <message>
        <source>Registration data is not loaded. Please try again.</source>
        <translation>Les inscriptions ne sont pas chargées. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>No registration found for ticket ID: %1</source>
        <translation>Aucune inscription trouvée pour l&apos;ID de billet : %1</translation>
    </message>
    <message>
        <source>%1&apos;s badge was printed at %2.</source>
        <translation>Le badge de %1 a été imprimé à %2.</translation>
    </message>
    <message>
        <source>This attendee</source>
        <translation>cette personne</translation>
    </message>
    <message>
        <source>Badge Not Printed Yet</source>
        <translation>Badge pas encore imprimé</translation>
    </message>
    <message>
        <source>The waiting badge could not be cancelled, so it was not printed again.</source>
        <translation>Le badge en attente n&apos;a pas pu être annulé : il n&apos;a donc pas été réimprimé.</translation>
    </message>
    <message>
        <source>Badge not out yet</source>
        <translation>Badge pas encore sorti</translation>
    </message>
    <message>
        <source>%1&apos;s badge was sent to the printer at %2 but has not come out.</source>
        <translation>Le badge de %1 a été envoyé à l&apos;imprimante à %2 mais n&apos;est pas encore sorti.</translation>
    </message>
    <message>
        <source>%1&apos;s badge was printed at desk %2 at %3.</source>
        <translation>Le badge de %1 a été imprimé au poste %2 à %3.</translation>
    </message>
    <message>
        <source>The batch&apos;s badge is still coming</source>
        <translation>Le badge du lot va encore sortir</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>Envoyé à l&apos;imprimante</translation>
    </message>
    <message>
        <source>Did not print</source>
        <translation>Pas imprimé</translation>
    </message>
    <message>
        <source>%1&apos;s badge was sent to the printer at %2 and most likely came out, but the printer did not confirm it.</source>
        <translation>Le badge de %1 a été envoyé à l&apos;imprimante à %2 et est très probablement sorti, mais l&apos;imprimante ne l&apos;a pas confirmé.</translation>
    </message>
    <message>
        <source>%1&apos;s badge was sent to the printer at desk %2 at %3 and has not come out yet.</source>
        <translation>Le badge de %1 a été envoyé à l&apos;imprimante du poste %2 à %3 et n&apos;est pas encore sorti.</translation>
    </message>
    <message>
        <source>Badge printed in advance · hand it over</source>
        <translation>Badge imprimé à l&apos;avance · remettez-le</translation>
    </message>
    <message>
        <source>Badge printed in advance</source>
        <translation>Badge imprimé à l&apos;avance</translation>
    </message>
</context>
<context>
    <name>kavrin::app::QRScannerScreen</name>
    <message>
        <source>Scan Ticket QR Code</source>
        <translation>Scanner le QR code du billet</translation>
    </message>
    <message>
        <source>A handheld scanner works here too: scan a ticket at any time.</source>
        <translation>Un scanner à main fonctionne aussi ici : scannez un billet à tout moment.</translation>
    </message>
    <message>
        <source>Camera Not Available</source>
        <translation>Caméra indisponible</translation>
    </message>
    <message>
        <source>Retry Camera</source>
        <translation>Réessayer la caméra</translation>
    </message>
    <message>
        <source>Enter Ticket ID Manually</source>
        <translation>Saisir l&apos;ID du billet</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Recent scans</source>
        <translation>Scans récents</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>Erreur de caméra</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Checking camera permissions...</source>
        <translation>Vérification de l&apos;accès à la caméra…</translation>
    </message>
    <message>
        <source>Unable to access camera. Please check camera permissions or try again.</source>
        <translation>Impossible d&apos;accéder à la caméra. Vérifiez les autorisations ou réessayez.</translation>
    </message>
    <message>
        <source>Initializing camera...</source>
        <translation>Démarrage de la caméra…</translation>
    </message>
    <message>
        <source>Unknown camera error</source>
        <translation>Erreur de caméra inconnue</translation>
    </message>
    <message>
        <source>Processing... Please wait 3 seconds</source>
        <translation>Traitement… Veuillez patienter 3 secondes</translation>
    </message>
    <message>
        <source>Position the QR code within the frame</source>
        <translation>Placez le QR code dans le cadre</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Print Again</source>
        <translation>Réimprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kavrin::app::RecentScans</name>
    <message>
        <source>Recent scans</source>
        <translation>Scans récents</translation>
    </message>
</context>
<context>
    <name>kavrin::app::RegistrationStore</name>
    <message>
        <source>Could not save the registrations for offline use</source>
        <translation>Impossible d&apos;enregistrer les inscriptions pour une utilisation hors ligne</translation>
    </message>
</context>
<context>
    <name>kavrin::app::RegistrationSync</name>
    <message>
        <source>The backend&apos;s answer could not be read</source>
        <translation>La réponse du serveur est illisible</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ScanResultPanel</name>
    <message>
        <source>Ready to scan</source>
        <translation>Prêt à scanner</translation>
    </message>
    <message>
        <source>Whose badge is printing shows here.</source>
        <translation>Le badge en cours d&apos;impression s&apos;affiche ici.</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Dernier scan</translation>
    </message>
    <message>
        <source>No registration has this ticket ID.</source>
        <translation>Aucune inscription n&apos;a cet ID de billet.</translation>
    </message>
    <message>
        <source>The code holds no ticket ID.</source>
        <translation>Le code ne contient pas d&apos;ID de billet.</translation>
    </message>
    <message>
        <source>Registration data is not loaded.</source>
        <translation>Les inscriptions ne sont pas chargées.</translation>
    </message>
    <message>
        <source>Last scan: %1</source>
        <translation>Dernier scan : %1</translation>
    </message>
</context>
<context>
    <name>kavrin::app::ScannerAppBar</name>
    <message>
        <source>Torch</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Switch Camera</source>
        <translation>Changer de caméra</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Setup Printer</source>
        <translation>Configurer l&apos;imprimante</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Scan Ticket QR Code</source>
        <translation>Scanner le QR code du billet</translation>
    </message>
    <message>
        <source>Turn Torch Off</source>
        <translation>Éteindre la lampe</translation>
    </message>
    <message>
        <source>Turn Torch On</source>
        <translation>Allumer la lampe</translation>
    </message>
    <message>
        <source>Use Rear Camera</source>
        <translation>Utiliser la caméra arrière</translation>
    </message>
    <message>
        <source>Use Front Camera</source>
        <translation>Utiliser la caméra avant</translation>
    </message>
</context>
<context>
    <name>kavrin::app::SecondaryActions</name>
    <message>
        <source>Sync</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Add Member</source>
        <translation>Ajouter un participant</translation>
    </message>
    <message>
        <source>Export Check-ins</source>
        <translation>Exporter les entrées</translation>
    </message>
    <message>
        <source>Self-Service Mode</source>
        <translation>Libre-service</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Print Badges</source>
        <translation>Imprimer les badges</translation>
    </message>
</context>
<context>
    <name>kavrin::app::SnackBarHost</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>kavrin::app::SplashScreen</name>
    <message>
        <source>Kavrin</source>
        <translation>Kavrin</translation>
    </message>
</context>
<context>
    <name>kavrin::app::StartBatchDialog</name>
    <message>
        <source>Print %1 badges?</source>
        <translation>Imprimer %1 badges ?</translation>
    </message>
    <message>
        <source>They go to %1 a few dozen at a time. Cancel stops the batch between them.</source>
        <translation>Ils partent vers %1 quelques dizaines à la fois. Annuler arrête l’impression entre deux envois.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start Printing</source>
        <translation>Lancer l’impression</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketDropdown</name>
    <message>
        <source>Ticket</source>
        <translation>Billet</translation>
    </message>
    <message>
        <source>Untitled ticket</source>
        <translation>Billet sans nom</translation>
    </message>
    <message>
        <source>Loading tickets...</source>
        <translation>Chargement des billets…</translation>
    </message>
    <message>
        <source>Select ticket</source>
        <translation>Choisissez un billet</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketSearchModel</name>
    <message>
        <source>Unknown Name</source>
        <translation>Nom inconnu</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Imprimé %1</translation>
    </message>
    <message>
        <source>Printed %1 · desk %2</source>
        <translation>Imprimé %1 · poste %2</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketSearchScreen</name>
    <message>
        <source>Search Tickets</source>
        <translation>Rechercher des billets</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de recherche</translation>
    </message>
    <message>
        <source>Search by name, phone, or ticket number...</source>
        <translation>Rechercher par nom, téléphone ou numéro de billet…</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Loading registration data...</source>
        <translation>Chargement des inscriptions…</translation>
    </message>
    <message>
        <source>No registration data available</source>
        <translation>Aucune inscription disponible</translation>
    </message>
    <message>
        <source>Please ensure data is loaded before searching</source>
        <translation>Veuillez charger les inscriptions avant de rechercher</translation>
    </message>
    <message>
        <source>Enter search terms to find tickets</source>
        <translation>Saisissez un terme pour trouver des billets</translation>
    </message>
    <message>
        <source>Search by name, phone, or ticket number</source>
        <translation>Par nom, téléphone ou numéro de billet</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>1 result found</source>
        <translation>1 résultat trouvé</translation>
    </message>
    <message numerus="yes">
        <source>%n results found</source>
        <translation>
            <numerusform>%n résultat trouvé</numerusform>
            <numerusform>%n résultats trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>No results found for &quot;%1&quot;</source>
        <translation>Aucun résultat pour « %1 »</translation>
    </message>
    <message>
        <source>Try different search terms</source>
        <translation>Essayez d&apos;autres termes</translation>
    </message>
</context>
<context>
    <name>kavrin::app::TicketUnderScanner</name>
    <message>
        <source>A ticket held under the scanner</source>
        <translation>Un billet placé sous le scanner</translation>
    </message>
</context>
</TS>
