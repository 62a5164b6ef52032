#!/usr/bin/env bash
# Runs a few of the frame's global database statements on the demo database, with headings:
# $1 is orvalis-db, $2 the database file.
set -euo pipefail
ORVALIS_DB=$1
DATABASE=$2

heading() { printf '\n== %s\n' "$1"; }
sql() { "$ORVALIS_DB" sql "$DATABASE" "$@"; }

heading "Database user"
sql -e 'select user "USER" from dual'

heading "Server clock"
sql -e 'SELECT SYSDATE "Data" FROM DUAL'

heading "Company name of company 2"
sql -p empresa=2 -e 'select RAZAO_SOCIAL NOME from NOVRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa'

heading "Head office of the branch 2 (a head office gives itself)"
sql -p codigo_empresa=2 -e ' select codigo_empresa from ( 
                   select codigo_empresa 
                     from novra_fis.filial 
                    where codigo_empresa_filial = :codigo_empresa 
      union all 
                   select codigo_empresa 
                     from novra_fis.empresa 
                    where codigo_empresa = :codigo_empresa 
 ) where rownum = 1 '

heading "Current company, after the host's connect steps set company 1"
sql -p empresa=1 <<'STATEMENTS'
BEGIN NOVRA.SET_NLS_PARAMETERS; END;
/
BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(:empresa); END;
/
select NOVRA.PKG_NOVRA.Get_Empresa EMPRESA from dual
/
STATEMENTS

heading "Next value of the sequence NOVRA_VEN.SQ_ENTIDADE, twice"
sql -e 'SELECT NOVRA_VEN.SQ_ENTIDADE.NEXTVAL SEQUENCIAL FROM DUAL' -e 'SELECT NOVRA_VEN.SQ_ENTIDADE.NEXTVAL SEQUENCIAL FROM DUAL'

heading "Configuration value CALCULO_FATURAMENTO"
sql -e 'SELECT CALCULO_FATURAMENTO FROM NOVRA.CONFIG_NOVRA'

heading "Is category 3 active? Is entity 101 active?"
sql -p sequencial_categoria_pedido=3 -p id_entidade=101 <<'STATEMENTS'
 Select Ativa 
   from novra_ven.categoria_pedido 
  where sequencial_categoria_pedido = :sequencial_categoria_pedido
/
 select ativa 
   from novra_ven.entidade 
  where id_entidade = :id_entidade 
/
STATEMENTS

heading "Key-list buffer: two entity keys written to list 1, then read inside an IN condition"
sql -p CHAVE=1 -p DADOS1=101 -p DADOS2=103 <<'STATEMENTS'
DELETE NOVRA.CLAUSULA_IN WHERE CHAVE = :CHAVE
/
INSERT INTO NOVRA.CLAUSULA_IN ( CHAVE , 
NUMERO ) 
VALUES ( :CHAVE , :DADOS1 )
/
INSERT INTO NOVRA.CLAUSULA_IN ( CHAVE , 
NUMERO ) 
VALUES ( :CHAVE , :DADOS2 )
/
select id_entidade, nome from novra_ven.entidade
 where id_entidade in (select numero from novra.clausula_in where chave = :CHAVE)
 order by id_entidade
/
STATEMENTS

heading "The buffer is private to each connection: a new one sees no rows"
sql -e 'select count(*) linhas from novra.clausula_in'

heading "Write rights of the users NOVRA and CONSULTA (1 = right missing)"
for user in NOVRA CONSULTA; do
    sql --user "$user" -e 'SELECT NVL(novra.pkg_novra.get_NO_INSERT,0) NO_INSERT, NVL(novra.pkg_novra.get_NO_UPDATE,0) NO_UPDATE, NVL(novra.pkg_novra.get_NO_DELETE,0) NO_DELETE from DUAL'
done

heading "User's text of a technical database message"
sql -p 1='ORA-00001: unique constraint (NOVRA_FIS.PK_EMPRESA) violated' \
    -e 'select novra.pkg_erro.mensagem_erro(:1) mensagem from dual'
