-- Whether an accounting account takes new postings (ATIVA 1); added after the account table exists.
ALTER TABLE NOVRA_FIS.CONTA_CONTABIL ADD (
    ATIVA NUMBER(1) DEFAULT 1
)
/
