#!/usr/bin/env bash
# The demo (what ./run demo runs once everything is built): each session of the libraries' work on a
# fresh demo database, run from the current folder into its out/; $1 is the build folder. Each session
# writes one short paragraph (what was done, what the database holds after it, the files it wrote)
# and keeps its whole transcript in out/demo/. A failed session ends the demo with the end of its
# transcript and its status.
set -euo pipefail
BUILD=$(cd "$1" && pwd)
SOURCE=$(cd "$(dirname "$0")/.." && pwd)
OUT=$PWD/out
DB=$OUT/demo.db
LOGS=$OUT/demo
MARK=$LOGS/.session
SESSION=""

# A paragraph's text, folded to the width of a terminal.
say() { printf '%s\n' "$*" | fold -s -w 100 | sed 's/ *$//'; }

# A new session: its heading and what it does; its transcript starts empty.
begin() {
    SESSION=$1
    : > "$LOGS/$SESSION.log"
    touch "$MARK"
    echo
    echo "== $2"
    say "$3"
}

# Ends the demo on a failed step of the session: the end of its transcript and the step's status.
fail() {
    echo "FAILED (exit status $1); the end of its transcript out/demo/$SESSION.log:"
    tail -n 12 "$LOGS/$SESSION.log" | sed 's/^/  /'
    exit "$1"
}

# Runs a command of the session with its output in the transcript.
run() {
    local status=0
    "$@" >> "$LOGS/$SESSION.log" 2>&1 || status=$?
    [ $status -eq 0 ] || fail $status
}

# What the database holds: each query gives one line of text, written after "Stored:"; the query and
# its answer go to the transcript too.
stored() {
    local statement answer status
    for statement in "$@"; do
        status=0
        answer=$("$BUILD/bin/orvalis-db" sql "$DB" -e "$statement" 2>&1) || status=$?
        printf -- '-- %s\n%s\n' "$statement" "$answer" >> "$LOGS/$SESSION.log"
        [ $status -eq 0 ] || fail $status
        answer=$(tail -n +2 <<< "$answer" | paste -sd ';' | sed 's/;/; /g')
        say "Stored: ${answer:-nothing}"
    done
}

# The files the session wrote under out/, those of one name with several extensions together
# ("out/guia.{pdf,prn,txt}") and a folder of many as one entry, then its transcript.
finish() {
    local files
    files=$(cd "$OUT/.." && find out -newer "$MARK" \( -type f -o -type l \) ! -path 'out/demo/*' \
        ! -name 'demo.db*' | LC_ALL=C sort | awk '
        function dirOf(path) { sub("/[^/]*$", "", path); return path }
        function flush() {
            if (stem == "") return
            out = out sep stem (ext == "" ? "" : "." (index(ext, ",") ? "{" ext "}" : ext)); sep = ", "
            stem = ""; ext = ""
        }
        { paths[++count] = $0; n[dirOf($0)]++ }
        END {
            for (i = 1; i <= count; i++) {
                path = paths[i]; dir = dirOf(path)
                if (dir != "out" && n[dir] > 4) {
                    if (!(dir in told)) { flush(); told[dir] = 1; out = out sep dir "/ (" n[dir] " files)"; sep = ", " }
                    continue
                }
                base = path; e = ""
                if (match(path, /\.[^./]+$/)) { base = substr(path, 1, RSTART - 1); e = substr(path, RSTART + 1) }
                if (base != stem) { flush(); stem = base; ext = e } else ext = ext "," e
            }
            flush()
            print out
        }')
    [ -n "$files" ] && say "Wrote: $files"
    echo "Transcript: out/demo/$SESSION.log"
}

host() { run env ClientName="${CLIENT:-}" "$BUILD/bin/orvalis-host" "$DB" "$SOURCE/host/$1"; }

mkdir -p "$OUT"
rm -rf "$LOGS" "$OUT/mail" "$OUT/documentos"
mkdir -p "$LOGS"
rm -f "$DB" "$DB-wal" "$DB-shm"

begin statements "The demo database" \
    "out/demo.db made anew with the demo data; a few of the frame's global statements run on it through the engine (the database user, the server clock, a company's name and head office, sequences, a configuration value, the key-list buffer, write rights, a database error's text)."
run "$BUILD/bin/orvalis-db" create "$DB" --demo
run "$SOURCE/refdb/demo-statements.sh" "$BUILD/bin/orvalis-db" "$DB"
finish

begin plugins "Both plug-ins (host/demo.host)" \
    "The host loads libOrvalis.so and libOrvalis_2.so, binds each to the database with the hand-over rows and unloads it."
host demo.host
finish

begin windows "The export parameters and the export order list (host/demo-windows.host)" \
    "The export parameters of company 1 open in their detail window, and the export order list shows every order of the company; the transcript describes both windows."
host demo-windows.host
finish

begin listing "The grid listing of a demo list (orvalis-listing-demo)" \
    "A list window's grid is printed as a listing, as PDF and its first page as PNG."
run "$BUILD/bin/orvalis-listing-demo" "$DB" "$OUT"
finish

begin guides "The demo shipment's transit guides (host/demo-print.host)" \
    "The host's certificate window is filled with orders 501 and 502, and the Felsar and Drovan transit guides are printed from it as page text, printer bytes and PDF."
host demo-print.host
finish

begin certificates "The demo shipment's sanitary certificate (host/demo-certificate.host)" \
    "The sanitary certificate of orders 501 and 502 in the three Drovan layouts, which stamp the shipment's production lots with the document."
host demo-certificate.host
stored "SELECT COUNT(*) || ' production lots stamped with the document ' || MIN(TIPO_DOCUMENTO) || ' ' || MIN(NUMERO_DOCUMENTO) FROM NOVRA_PCP.LOTE_ENTRADA WHERE ID_ITEM_PEDIDO_LOTE IS NOT NULL"
finish

begin order "An export order's header (host/demo-order.host)" \
    "Order 801 is opened from the order list, proforma PF-70 linked (its terms copied, the fields it fixes locked, its production companies taken), an inactive consignee typed and refused with its message, an active one typed, and the order saved with its items rebuilt from the proforma."
run "$BUILD/bin/orvalis-db" sql "$DB" < "$SOURCE/host/demo-order.sql"
host demo-order.host
stored "SELECT 'order 801 ' || O.DESCRICAO || ': proforma ' || P.NUMERO_PROFORMA || ', client ' || O.CODIGO_CLIENTE || ', consignee ' || O.CODIGO_CONSIGNATARIO FROM NOVRA_VEN.ORDEM_VENDA O, NOVRA_VEN.PROFORMA P WHERE P.ID_PROFORMA = O.ID_PROFORMA AND O.ID_ORDEM_VENDA = 801" \
    "SELECT 'its items: ' || REPLACE(WM_CONCAT(QUANTIDADE || ' kg ' || NOME || ' at ' || VALOR_UNITARIO), ',', '; ') FROM NOVRA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 801" \
    "SELECT 'queued for the trade integration: ' || COUNT(*) || ' update of the order' FROM NOVRA_VEN.INTEGRACAO_OSGT WHERE CHAVE = 801 AND TIPO_TRANSACAO = 'U'"
finish

begin invoice "The invoices of the order (host/demo-invoice.host)" \
    "Invoice EX-2024/017 gets an advance linked to exchange contract 0004/2024 through the movement window and an expense forecast; its window shows its totals; a new invoice takes the next number of the head office's counter."
host demo-invoice.host
stored "SELECT 'invoices of order 801: ' || REPLACE(WM_CONCAT(NUMERO_INVOICE), ',', ', ') FROM NOVRA_VEN.INVOICE WHERE ID_ORDEM_VENDA = 801" \
    "SELECT 'advances of invoice EX-2024/017 on exchange contracts: ' || REPLACE(WM_CONCAT(C.NUMERO_CONTRATO || ' ' || M.VALOR), ',', ', ') FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO M, NOVRA_FIN.CONTRATO_CAMBIO C WHERE C.ID_CONTRATO_CAMBIO = M.ID_CONTRATO_CAMBIO AND M.ID_INVOICE = 901 AND M.ADIANTAMENTO = 1" \
    "SELECT 'its expense forecasts: ' || REPLACE(WM_CONCAT(C.CONTA || ' ' || P.VALOR), ',', ', ') FROM NOVRA_VEN.INVOICE_DESPESA_PREVISAO P, NOVRA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_CONTA_CONTABIL = P.CODIGO_CONTA_CONTABIL AND P.ID_INVOICE = 901" \
    "SELECT 'the head office''s invoice counter: ' || ULTIMO_NUMERO_INVOICE || '/' || SUFIXO_NUMERACAO_INVOICE FROM NOVRA_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = 1"
finish

begin container "A container of the invoice (host/demo-container.host)" \
    "A container is added to invoice EX-2024/017, stuffed at the plant, sealed and given its sea freight; two products of the order go into it and the freight is apportioned over them; the first gets a shipping criterion; the container is released for shipping from the order window."
host demo-container.host
stored "SELECT 'container ' || NUMERO_CONTAINER || ': seal ' || LACRE || ', sea freight ' || FRETE_COMPANHIA || ', released by ' || USUARIO_LIBERACAO_EXPEDICAO || ' with shipping order ' || SEQUENCIAL_PEDIDO FROM NOVRA_VEN.CONTAINER WHERE NUMERO_CONTAINER = 'NDMU 401311-0'" \
    "SELECT 'its products: ' || REPLACE(WM_CONCAT(R.CODIGO_PRODUTO || ' ' || P.QUANTIDADE || ' kg with freight ' || P.VALOR_FRETE), ',', ', ') FROM NOVRA_VEN.CONTAINER_PRODUTO P, NOVRA_VEN.PRODUTO R, NOVRA_VEN.CONTAINER C WHERE R.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND C.ID_CONTAINER = P.ID_CONTAINER AND C.NUMERO_CONTAINER = 'NDMU 401311-0'" \
    "SELECT 'shipping criterion: ' || R.CODIGO_PRODUTO || ' ' || E.QUANTIDADE || ' kg from ' || TO_CHAR(E.DATA_INICIAL, 'DD/MM/YYYY') || ' to ' || TO_CHAR(E.DATA_FINAL, 'DD/MM/YYYY') FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER E, NOVRA_VEN.PRODUTO R WHERE R.SEQUENCIAL_PRODUTO = E.SEQUENCIAL_PRODUTO"
finish

begin purchase "A purchase order of the order (orvalis-purchase-demo)" \
    "A direct purchase order of order 801 is entered through the purchase windows with a stock item and a direct-application item distributed over two accounts and cost objects, its installments built from a payment condition; it is saved, closed, approved and sent to its supplier by e-mail."
run "$BUILD/bin/orvalis-purchase-demo" "$DB" "$OUT"
stored "SELECT 'sent purchase orders of order 801: ' || O.NUMERO_ORDEM || ' to ' || V.RAZAO_SOCIAL_FORNECEDOR || ', total ' || O.VALOR_TOTAL || ', ' || V.SITUACAO_COMPRA || DECODE(O.APROVADO, 'S', ', approved', '') FROM NOVRA_MAT.ORDEM_COMPRA O, NOVRA_MAT.V_ORDEM_COMPRA_DIRETA V WHERE V.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND V.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA AND O.ID_ORDEM_VENDA = 801 AND O.ENVIADA = 1" \
    "SELECT 'e-mail notifications queued: ' || N.DESTINATARIO || ' \"' || N.ASSUNTO || '\" with ' || A.NOME_ARQUIVO FROM NOVRA.NOTIFICACAO N, NOVRA.NOTIFICACAO_ANEXO A WHERE A.ID_NOTIFICACAO (+) = N.ID_NOTIFICACAO"
finish

begin production "Production (host/demo-producao.host)" \
    "Order 803 gets the head office released to produce it and an item filled from its product's export template; three boxes of order 801 go to order 802 by count; a reading session at the demo station's bar-code reader moves a box and a whole pallet and shows its refusals in the message window."
run "$BUILD/bin/orvalis-db" sql "$DB" < "$SOURCE/host/demo-producao.sql"
CLIENT=DEMO-ESTACAO host demo-producao.host
stored "SELECT 'order 803: producing company ' || L.CODIGO_EMPRESA || ', item ' || P.CODIGO_PRODUTO || ' ' || I.QUANTIDADE || ' kg at ' || I.VALOR_UNITARIO || ' (' || F.CODIGO_FICHA_TECNICA || ')' FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO L, NOVRA_VEN.ORDEM_VENDA_ITEM I, NOVRA_VEN.PRODUTO P, NOVRA_PCP.FICHA_TECNICA F WHERE L.ID_ORDEM_VENDA = 803 AND I.ID_ORDEM_VENDA = 803 AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND F.ID_FICHA_TECNICA(+) = I.ID_FICHA_TECNICA" \
    "SELECT 'boxes of order 802 now: ' || REPLACE(WM_CONCAT(NUMERO_CAIXA), ',', ' ') FROM NOVRA_PCP.LOTE_ENTRADA WHERE ID_ORDEM_VENDA = 802 AND NUMERO_CAIXA IS NOT NULL" \
    "SELECT 'pallet ' || ID_PALLET || ' with order ' || ID_ORDEM_VENDA FROM NOVRA_PCP.PALLET"
finish

begin dispatcher "The dispatcher report of the demo invoice (host/demo-dispatcher.host)" \
    "The dispatcher report window of libOrvalis_2.so selects the demo invoice and prints its report, as a PDF under out/ when no printer takes it."
ORVALIS_PRINT_DIR="$OUT" host demo-dispatcher.host
finish

# The documents session e-mails through a mail server of the mail tests on 127.0.0.1 (any free port,
# which the demo company's mail settings then name); it writes what arrived under out/mail.
begin documents "The shipping documents of order 801 (host/demo-documentos.host)" \
    "The documents window produces, for each invoice not sent yet, the report model \"PACKING LIST\" as a PDF and the word-processor model \"CARTA DE EMBARQUE\" filled, into the user's private folder; the PACKING LIST of EX-2024/017 is e-mailed to the buyer through the demo's own mail server, which writes what arrived as out/mail/1.eml."
mkdir -p "$OUT/mail"
/usr/bin/python3 "$SOURCE/tests/mail/smtp_server.py" "$OUT/mail" plain 0 >> "$LOGS/$SESSION.log" 2>&1 &
MAIL_PID=$!
trap 'kill $MAIL_PID 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [ -s "$OUT/mail/port" ] && break
    sleep 0.1
done
if [ ! -s "$OUT/mail/port" ]; then
    echo "FAILED: the demo's mail server did not start; see out/demo/$SESSION.log"
    exit 1
fi
run "$BUILD/bin/orvalis-db" sql "$DB" -e "UPDATE NOVRA_FIS.EMPRESA SET PORTA = $(cat "$OUT/mail/port")"
XDG_RUNTIME_DIR="$OUT/documentos" host demo-documentos.host
kill $MAIL_PID 2>/dev/null || true
wait $MAIL_PID 2>/dev/null || true
trap - EXIT
rm -f "$OUT/mail/port"
stored "SELECT 'the document log of invoice EX-2024/017: ' || REPLACE(WM_CONCAT(DECODE(FORMA_ENVIO, 'E', 'e-mailed', FORMA_ENVIO) || ' by ' || USUARIO), ',', ', ') FROM NOVRA_VEN.LOG_IMPRESSAO_DOC_INVOICE WHERE ID_INVOICE = 901"
# A header of the message that arrived (its lines end in CR LF).
mailed() { tr -d '\r' < "$OUT/mail/1.eml" | sed -n "$1" | head -n 1; }
if [ -f "$OUT/mail/1.eml" ]; then
    say "Mailed: \"$(mailed 's/^Subject: //p')\" to $(mailed 's/^To: //p') with" \
        "$(mailed 's/.*filename="\(.*\)".*/\1/p')"
fi
finish

begin impressao "The order print (host/demo-impressao.host)" \
    "Order 801 is printed as a sales contract with the technical sheets of its products, as PDFs under out/ when no printer takes them."
ORVALIS_PRINT_DIR="$OUT" host demo-impressao.host
finish

begin sheet "The technical sheet of demo product 1184 (orvalis-sheet-demo)" \
    "The technical sheet of product 1184 in each of its five layouts: commercial, export, plant, R&D and fiscal."
run "$BUILD/bin/orvalis-sheet-demo" "$DB" "$OUT"
finish

begin desk "Every window as the desktop front end draws it (orvalis-desk --tour)" \
    "A picture and a report of every window a person reaches from orvalis-desk's start window, under out/desk/ (./run desk opens it on the screen)."
# On a demo database of its own, as the sessions above did not leave it.
rm -rf "$OUT/desk" "$OUT/tour.db"
run "$BUILD/bin/orvalis-db" create "$OUT/tour.db" --demo
run env QT_QPA_PLATFORM=offscreen ORVALIS_ROLE_PASSWORD=demo XDG_RUNTIME_DIR="$OUT/documentos" \
    "$BUILD/bin/orvalis-desk" --tour "$OUT/desk" "$OUT/tour.db"
rm -f "$OUT/tour.db"
finish
